// Runs every seed of a fuzz target's corpus through the target's checks,
// outside the fuzzer: a failed check aborts, which fails the test.
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano);

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s CARPETA_DE_SEMILLAS\n", argv[0]);
        return 2;
    }
    const QDir carpeta(QString::fromLocal8Bit(argv[1]));
    const QStringList semillas = carpeta.entryList(QDir::Files, QDir::Name);
    if (semillas.isEmpty()) {
        std::fprintf(stderr, "no seeds in %s\n", argv[1]);
        return 1;
    }
    for (const QString& nombre : semillas) {
        QFile archivo(carpeta.filePath(nombre));
        if (!archivo.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(archivo.fileName()));
            return 1;
        }
        const QByteArray bytes = archivo.readAll();
        std::printf("%s\n", qPrintable(nombre));
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
    }
    std::printf("%lld seeds passed\n", static_cast<long long>(semillas.size()));
    return 0;
}
