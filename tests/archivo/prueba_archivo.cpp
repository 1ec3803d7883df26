#include "archivo/escritor_w9b.h"
#include "archivo/lector_w9b.h"
#include "archivo/texto_w9b.h"
#include "calculo/error_aplicacion.h"
#include "disco_lleno.h"
#include "estudios_archivo.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {

// The example study's file, worked out line by line: 5 general texts, Nb and
// its 2 blanks, Nl and 2 levels (value, then replicate count), Nd = 1 + 2,
// the 3 recovered values and 3 empty hidden values.
const QList<QByteArray> LineasEjemplo = {
    "M\xE9todo de prueba", "Ana P\xE9rez", "01/02/2024", "mg", "mg/L",
    "2", "0.1", "0.2",
    "2", "1.0", "1", "2.0", "2",
    "3", "0.9", "1.9", "2.1",
    "", "", ""};

// The example's file with line n (1-based) replaced.
QByteArray EjemploCon(int n, const QByteArray& linea)
{
    QList<QByteArray> lineas = LineasEjemplo;
    lineas[n - 1] = linea;
    return Lineas(lineas);
}

// The example's first n lines, as a file cut short there.
QByteArray EjemploHasta(int n)
{
    return Lineas(LineasEjemplo.first(n));
}

Estudio Cambiado(const Estudio& base, const std::function<void(Estudio&)>& cambio)
{
    Estudio e = base;
    cambio(e);
    return e;
}

Estudio EjemploCambiado(const std::function<void(Estudio&)>& cambio)
{
    return Cambiado(EstudioPequeno(), cambio);
}

QString TextoDeError(const std::function<void()>& accion)
{
    try {
        accion();
    } catch (const ErrorAplicacion& error) {
        return error.texto();
    }
    return QStringLiteral("(sin error)");
}

QByteArray Contenido(const QString& ruta)
{
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray("(no se abre)");
}

void Crea(const QString& ruta, const QByteArray& bytes)
{
    QFile archivo(ruta);
    QVERIFY(archivo.open(QIODevice::WriteOnly));
    QCOMPARE(archivo.write(bytes), bytes.size());
}

QStringList Entradas(const QTemporaryDir& carpeta)
{
    return QDir(carpeta.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// A save file whose every write fails, as on a full disk.
class SinEspacio : public QSaveFile {
public:
    using QSaveFile::QSaveFile;

protected:
    qint64 writeData(const char*, qint64) override
    {
        setErrorString(QStringLiteral("Disco lleno"));
        return -1;
    }
};

const QString CaracterNoGuardable = QStringLiteral("El campo «%1» contiene caracteres que no se pueden guardar en el archivo");
const QString FueraDeLimites = QStringLiteral("El número de %1 está fuera de los límites del archivo (máximo %2)");

} // namespace

class PruebaArchivo : public QObject {
    Q_OBJECT

private slots:
    void escribeEjemplo();
    void idaYVuelta_data();
    void idaYVuelta();
    void todosLosBytesVuelven();
    void leeVariantes_data();
    void leeVariantes();
    void leeErrores_data();
    void leeErrores();
    void escribeErrores_data();
    void escribeErrores();
    void representable_data();
    void representable();
    void guardaYAbre();
    void guardadoFallidoConservaArchivo_data();
    void guardadoFallidoConservaArchivo();
    void guardaEnDiscoLleno_data();
    void guardaEnDiscoLleno();
    void guardaEnDestinoImposible_data();
    void guardaEnDestinoImposible();
    void abreDestinoNoLegible_data();
    void abreDestinoNoLegible();
};

void PruebaArchivo::escribeEjemplo()
{
    QCOMPARE(ComponeEstudio(EstudioPequeno()), Lineas(LineasEjemplo));
}

void PruebaArchivo::idaYVuelta_data()
{
    QTest::addColumn<Estudio>("estudio");
    QTest::addColumn<int>("lineas");
    QTest::addColumn<QByteArray>("primeraLinea");

    const QByteArray metodo = "M\xE9todo de prueba\r\n";
    QTest::newRow("ejemplo") << EstudioPequeno() << 20 << metodo;
    QTest::newRow("máximo de la ventana") << EstudioMaximo() << 8 + 10 + 20 + 200 << metodo;
    QTest::newRow("acentos") << EjemploCambiado([](Estudio& e) {
        e.metodo = QStringLiteral("Determinación de sílice");
        e.analista = QStringLiteral("Íñigo Núñez");
        e.recupera = QStringLiteral("µg/L");
    }) << 20 << QByteArray("Determinaci\xF3n de s\xEDlice\r\n");
    QTest::newRow("nivel sin réplicas")
        << EstudioConReplicas({QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("1")})
        << 8 + 2 + 6 + 2 * 3 << metodo;
    QTest::newRow("columna oculta") << EjemploCambiado([](Estudio& e) {
        e.datosOcultos = {QStringLiteral("a"), QString(), QStringLiteral("c c")};
    }) << 20 << metodo;
    QTest::newRow("cuentas como se teclearon") << EjemploCambiado([](Estudio& e) {
        e.blanco = QStringLiteral(" 2");
        e.nivel = QStringLiteral("+2");
    }) << 20 << metodo;
    QTest::newRow("renglones de datos al máximo")
        << EstudioConReplicas(QStringList(10, QStringLiteral("1000"))) << 8 + 2 + 20 + 2 * 10000 << metodo;
}

void PruebaArchivo::idaYVuelta()
{
    QFETCH(Estudio, estudio);
    QFETCH(int, lineas);
    QFETCH(QByteArray, primeraLinea);

    const QByteArray bytes = ComponeEstudio(estudio);
    QCOMPARE(int(bytes.count("\r\n")), lineas);
    QVERIFY(bytes.endsWith("\r\n"));
    QVERIFY(bytes.startsWith(primeraLinea));
    const EstudioLeido leido = LeeEstudio(bytes);
    QCOMPARE(Textos(leido.estudio), Textos(estudio));
    QCOMPARE(leido.filasDatos, estudio.datos.size());
    QCOMPARE(ComponeEstudio(leido.estudio), bytes);
}

void PruebaArchivo::todosLosBytesVuelven()
{
    QByteArray metodo;
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != 26)
            metodo.append(char(b));
    const QByteArray bytes = EjemploCon(1, metodo);
    QCOMPARE(LeeEstudio(bytes).estudio.metodo.size(), 254);
    QCOMPARE(ComponeEstudio(LeeEstudio(bytes).estudio), bytes);
}

void PruebaArchivo::leeVariantes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Estudio>("esperado");
    QTest::addColumn<int>("filasDatos");

    const QByteArray completo = Lineas(LineasEjemplo);
    QTest::newRow("CR LF") << completo << EstudioPequeno() << 3;
    QTest::newRow("CR solo") << Lineas(LineasEjemplo, "\r") << EstudioPequeno() << 3;
    QTest::newRow("sin fin en la última línea") << completo.chopped(2) << EstudioPequeno() << 3;
    QTest::newRow("líneas de más") << completo + "sobra\r\n" << EstudioPequeno() << 3;
    QTest::newRow("corto tras Nd") << EjemploHasta(14) << EjemploCambiado([](Estudio& e) {
        e.datos = {QString(), QString(), QString()};
    }) << 3;
    QTest::newRow("LF sin CR es parte de la línea") << EjemploCon(2, "\nAna\nP\xE9rez") << EjemploCambiado([](Estudio& e) {
        e.analista = QStringLiteral("\nAna\nPérez");
    }) << 3;

    const QList<QByteArray> conOcultos = LineasEjemplo.first(17) + QList<QByteArray>{"a", "b", "c"};
    QTest::newRow("byte 26 a media línea")
        << Lineas(conOcultos).replace("1.9\r\n", "1.\x1A" "9\r\n") << EjemploCambiado([](Estudio& e) {
               e.datos = {QStringLiteral("0.9"), QStringLiteral("1."), QString()};
           }) << 3;
    QTest::newRow("byte 26 tras un fin de línea")
        << Lineas(conOcultos).replace("0.9\r\n", "0.9\r\n\x1A") << EjemploCambiado([](Estudio& e) {
               e.datos = {QStringLiteral("0.9"), QString(), QString()};
           }) << 3;
    QTest::newRow("byte 26 en lugar del LF") << Lineas(conOcultos).replace("2.1\r\n", "2.1\r\x1A")
                                              << EstudioPequeno() << 3;

    QTest::newRow("Nd mayor que la suma de réplicas")
        << Lineas(LineasEjemplo.first(13) + QList<QByteArray>{"4", "w", "x", "y", "z", "o1", "o2", "o3", "o4"})
        << EjemploCambiado([](Estudio& e) {
               e.datos = {QStringLiteral("w"), QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};
               e.datosOcultos = {QStringLiteral("o1"), QStringLiteral("o2"), QStringLiteral("o3"), QStringLiteral("o4")};
           }) << 4;
    QTest::newRow("cuentas cero y negativas")
        << Lineas(LineasEjemplo.first(5) + QList<QByteArray>{"0", "-1", "0", "sobra"}) << EjemploCambiado([](Estudio& e) {
               e.blanco = QStringLiteral("0");
               e.nivel = QStringLiteral("-1");
               e.blancos.clear();
               e.valoresNivel.clear();
               e.replicasNivel.clear();
               e.datos.clear();
               e.datosOcultos.clear();
           }) << 0;
}

void PruebaArchivo::leeVariantes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Estudio, esperado);
    QFETCH(int, filasDatos);

    const EstudioLeido leido = LeeEstudio(bytes);
    QCOMPARE(Textos(leido.estudio), Textos(esperado));
    QCOMPARE(leido.filasDatos, filasDatos);
    QVERIFY(leido.estudio.etiquetasDatos.isEmpty());
}

void PruebaArchivo::leeErrores_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    const QString vacio = QStringLiteral("'' is not a valid integer value");
    QTest::newRow("LF solo") << Lineas(LineasEjemplo, "\n") << vacio;
    QTest::newRow("archivo vacío") << QByteArray() << vacio;
    QTest::newRow("falta la línea de Nb") << EjemploHasta(5) << vacio;
    QTest::newRow("falta la línea de Nl") << EjemploHasta(8) << vacio;
    QTest::newRow("falta la línea de Nd") << EjemploHasta(13) << vacio;
    QTest::newRow("byte 26 antes de Nl") << EjemploCon(8, "0.2\x1A") << vacio;
    QTest::newRow("Nb no entero") << EjemploCon(6, "dos") << QStringLiteral("'dos' is not a valid integer value");
    QTest::newRow("Nl decimal") << EjemploCon(9, "2.0") << QStringLiteral("'2.0' is not a valid integer value");
    QTest::newRow("Nd fuera de entero") << EjemploCon(14, "2147483648")
                                        << QStringLiteral("'2147483648' is not a valid integer value");
    QTest::newRow("Nb excede") << EjemploCon(6, "11")
                               << FueraDeLimites.arg(QStringLiteral("determinaciones del blanco (11)")).arg(10);
    QTest::newRow("Nl excede") << EjemploCon(9, "11") << FueraDeLimites.arg(QStringLiteral("niveles (11)")).arg(10);
    QTest::newRow("Nd excede") << EjemploCon(14, "10001")
                               << FueraDeLimites.arg(QStringLiteral("renglones de datos (10001)")).arg(10000);
    QTest::newRow("Nd enorme") << EjemploCon(14, "2147483647")
                               << FueraDeLimites.arg(QStringLiteral("renglones de datos (2147483647)")).arg(10000);
}

void PruebaArchivo::leeErrores()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);

    QCOMPARE(TextoDeError([&] { LeeEstudio(bytes); }), error);
}

void PruebaArchivo::escribeErrores_data()
{
    QTest::addColumn<Estudio>("estudio");
    QTest::addColumn<QString>("error");

    const auto Replicas = [](QStringList replicas) {
        return EjemploCambiado([&](Estudio& e) { e.replicasNivel = replicas; });
    };
    QTest::newRow("réplica no entera") << Replicas({QStringLiteral("1"), QStringLiteral("2.5")})
                                       << QStringLiteral("'2.5' is not a valid integer value");
    QTest::newRow("réplica vacía, la primera que falla")
        << Replicas({QString(), QStringLiteral("x")}) << QStringLiteral("'' is not a valid integer value");
    QTest::newRow("Nb antes que las réplicas") << Cambiado(Replicas({QStringLiteral("x")}), [](Estudio& e) {
        e.blanco = QStringLiteral("cinco");
    }) << QStringLiteral("'cinco' is not a valid integer value");
    QTest::newRow("Nb excede") << EjemploCambiado([](Estudio& e) { e.blanco = QStringLiteral("11"); })
                               << FueraDeLimites.arg(QStringLiteral("determinaciones del blanco (11)")).arg(10);
    QTest::newRow("Nl excede") << EjemploCambiado([](Estudio& e) { e.nivel = QStringLiteral("11"); })
                               << FueraDeLimites.arg(QStringLiteral("niveles (11)")).arg(10);
    QTest::newRow("Nd excede") << Replicas({QStringLiteral("5000"), QStringLiteral("5001")})
                               << FueraDeLimites.arg(QStringLiteral("renglones de datos (10001)")).arg(10000);
    QTest::newRow("Nd sobre el entero")
        << Replicas({QStringLiteral("2147483647"), QStringLiteral("2147483647")})
        << FueraDeLimites.arg(QStringLiteral("renglones de datos (4294967294)")).arg(10000);
    QTest::newRow("Nd bajo el entero")
        << Replicas({QStringLiteral("-2147483648"), QStringLiteral("-1")})
        << FueraDeLimites.arg(QStringLiteral("renglones de datos (-2147483649)")).arg(10000);

    const auto Campo = [](const char* campo, const std::function<void(Estudio&)>& cambio) {
        QTest::newRow(campo) << EjemploCambiado(cambio) << CaracterNoGuardable.arg(QString::fromUtf8(campo));
    };
    Campo("Nombre del método", [](Estudio& e) { e.metodo = QStringLiteral("Ānálisis"); });
    Campo("Nombre del analista", [](Estudio& e) { e.analista = QStringLiteral("Ana\rPérez"); });
    Campo("Fecha", [](Estudio& e) { e.fecha = QStringLiteral("01/02") + QChar(26); });
    Campo("Unidades de la cantidad adicionada", [](Estudio& e) { e.canad = QStringLiteral("㎎"); });
    Campo("Unidades de la cantidad recuperada", [](Estudio& e) { e.recupera = QStringLiteral("μg/L"); });
    Campo("Número de determinaciones del blanco", [](Estudio& e) { e.blanco = QStringLiteral("２"); });
    Campo("Blanco 2", [](Estudio& e) { e.blancos[1] = QStringLiteral("−0.2"); });
    Campo("Número de niveles de cantidad adicionada", [](Estudio& e) { e.nivel = QStringLiteral("2\r"); });
    Campo("Valor del nivel 2", [](Estudio& e) { e.valoresNivel[1] = QStringLiteral("2.0 ✓"); });
    Campo("Replicación del nivel 1", [](Estudio& e) { e.replicasNivel[0] = QStringLiteral("𝟏"); });
    Campo("Cantidad recuperada del renglón 3", [](Estudio& e) { e.datos[2] = QStringLiteral("2,1…≈"); });
    Campo("Columna oculta del renglón 1", [](Estudio& e) { e.datosOcultos[0] = QStringLiteral("😀"); });
}

void PruebaArchivo::escribeErrores()
{
    QFETCH(Estudio, estudio);
    QFETCH(QString, error);

    QCOMPARE(TextoDeError([&] { ComponeEstudio(estudio); }), error);
}

void PruebaArchivo::representable_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("representable");

    QTest::newRow("ASCII") << QStringLiteral("a") << true;
    QTest::newRow("acento") << QStringLiteral("é") << true;
    QTest::newRow("micro") << QStringLiteral("µ") << true;
    QTest::newRow("euro, 0x80") << QStringLiteral("€") << true;
    QTest::newRow("Y con diéresis, 0x9F") << QStringLiteral("Ÿ") << true;
    QTest::newRow("0x81 sin asignar") << QString(QChar(0x81)) << true;
    QTest::newRow("LF") << QStringLiteral("\n") << true;
    QTest::newRow("tabulador") << QStringLiteral("\t") << true;
    QTest::newRow("CR") << QStringLiteral("\r") << false;
    QTest::newRow("byte 26") << QString(QChar(26)) << false;
    QTest::newRow("A con macrón") << QStringLiteral("Ā") << false;
    QTest::newRow("mu griega") << QStringLiteral("μ") << false;
    QTest::newRow("signo menos") << QStringLiteral("−") << false;
    QTest::newRow("carácter de reemplazo") << QString(QChar(0xFFFD)) << false;
    QTest::newRow("media pareja suplente") << QString(QChar(0xD83D)) << false;
    QTest::newRow("texto guardable") << QStringLiteral("Año 2024, ½ µg/L") << true;
    QTest::newRow("texto con uno que no") << QStringLiteral("Año 2024, ½ μg/L") << false;
    QTest::newRow("vacío") << QString() << true;
}

void PruebaArchivo::representable()
{
    QFETCH(QString, texto);
    QFETCH(bool, representable);

    QCOMPARE(RepresentableEnArchivo(texto), representable);
    if (texto.size() == 1)
        QCOMPARE(RepresentableEnArchivo(texto.front()), representable);
}

void PruebaArchivo::guardaYAbre()
{
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("estudio.w9b"));
    Crea(ruta, "contenido anterior, más largo que nada de lo que sigue ");

    GuardaEstudio(ruta, EstudioMaximo());
    QCOMPARE(Contenido(ruta), ComponeEstudio(EstudioMaximo()));
    QCOMPARE(Textos(AbreEstudio(ruta).estudio), Textos(EstudioMaximo()));
    QCOMPARE(Entradas(carpeta), QStringList{QStringLiteral("estudio.w9b")});
}

void PruebaArchivo::guardadoFallidoConservaArchivo_data()
{
    QTest::addColumn<Estudio>("estudio");
    QTest::addColumn<bool>("sinEspacio");
    QTest::addColumn<QString>("error");

    QTest::newRow("réplica no entera") << EjemploCambiado([](Estudio& e) {
        e.replicasNivel[1] = QStringLiteral("x");
    }) << false << QStringLiteral("'x' is not a valid integer value");
    QTest::newRow("carácter que no cabe") << EjemploCambiado([](Estudio& e) {
        e.metodo = QStringLiteral("Ānálisis");
    }) << false << CaracterNoGuardable.arg(QStringLiteral("Nombre del método"));
    QTest::newRow("escritura fallida") << EstudioPequeno() << true
                                       << QStringLiteral("No se puede guardar el archivo «%1»: Disco lleno");
}

void PruebaArchivo::guardadoFallidoConservaArchivo()
{
    QFETCH(Estudio, estudio);
    QFETCH(bool, sinEspacio);
    QFETCH(QString, error);

    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("estudio.w9b"));
    const QByteArray anterior = Lineas(LineasEjemplo).replace("0.9", "0.8");
    Crea(ruta, anterior);

    const QString texto = TextoDeError([&] {
        if (sinEspacio) {
            SinEspacio archivo(ruta);
            GuardaEstudio(archivo, estudio);
        } else {
            GuardaEstudio(ruta, estudio);
        }
    });
    QCOMPARE(texto, error.contains(QStringLiteral("%1")) ? error.arg(ruta) : error);
    QCOMPARE(Contenido(ruta), anterior);
    QCOMPARE(Entradas(carpeta), QStringList{QStringLiteral("estudio.w9b")});
}

// On a disk with no room, or room for only part of the file, the save is
// refused with the system's reason, and the folder holds what it held before.
void PruebaArchivo::guardaEnDiscoLleno_data()
{
    QTest::addColumn<bool>("existia");
    QTest::addColumn<qint64>("libres");
    QTest::addColumn<Estudio>("estudio");

    const Estudio largo = EjemploCambiado([](Estudio& e) { e.metodo = QString(6000, QLatin1Char('x')); });
    QTest::newRow("sobre un estudio, sin sitio") << true << qint64(0) << EstudioPequeno();
    QTest::newRow("nombre nuevo, sin sitio") << false << qint64(0) << EstudioPequeno();
    QTest::newRow("sobre un estudio, cabe una parte") << true << qint64(4096) << largo;
    QTest::newRow("nombre nuevo, cabe una parte") << false << qint64(4096) << largo;
}

void PruebaArchivo::guardaEnDiscoLleno()
{
    QFETCH(bool, existia);
    QFETCH(qint64, libres);
    QFETCH(Estudio, estudio);

    DiscoLleno disco;
    if (!disco.Montado())
        QSKIP(qPrintable(disco.Motivo()));
    const QString ruta = disco.Ruta(QStringLiteral("estudio.w9b"));
    const QByteArray anterior = Lineas(LineasEjemplo);
    if (existia)
        Crea(ruta, anterior);
    QVERIFY(disco.Llena(libres));

    const QString texto = TextoDeError([&] { GuardaEstudio(ruta, estudio); });
    QCOMPARE(texto, QStringLiteral("No se puede guardar el archivo «%1»: No space left on device").arg(ruta));
    if (existia) {
        QCOMPARE(Contenido(ruta), anterior);
        QCOMPARE(disco.Entradas(), (QStringList{QStringLiteral("estudio.w9b"), DiscoLleno::Relleno}));
    } else {
        QCOMPARE(disco.Entradas(), QStringList{DiscoLleno::Relleno});
    }
}

void PruebaArchivo::guardaEnDestinoImposible_data()
{
    QTest::addColumn<bool>("destinoEsCarpeta");
    QTest::addColumn<QString>("relativa");

    QTest::newRow("la carpeta es un archivo") << false << QStringLiteral("estorbo/estudio.w9b");
    QTest::newRow("el destino es una carpeta") << true << QStringLiteral("estorbo");
}

void PruebaArchivo::guardaEnDestinoImposible()
{
    QFETCH(bool, destinoEsCarpeta);
    QFETCH(QString, relativa);

    QTemporaryDir carpeta;
    const QString estorbo = carpeta.filePath(QStringLiteral("estorbo"));
    if (destinoEsCarpeta)
        QVERIFY(QDir(carpeta.path()).mkdir(QStringLiteral("estorbo")));
    else
        Crea(estorbo, "no es una carpeta");
    const QString ruta = carpeta.filePath(relativa);

    const QString texto = TextoDeError([&] { GuardaEstudio(ruta, EstudioPequeno()); });
    const QString inicio = QStringLiteral("No se puede guardar el archivo «%1»: ").arg(ruta);
    QVERIFY2(texto.startsWith(inicio) && texto.size() > inicio.size(), qPrintable(texto));
    QCOMPARE(QFileInfo(estorbo).isDir(), destinoEsCarpeta);
    if (!destinoEsCarpeta)
        QCOMPARE(Contenido(estorbo), QByteArray("no es una carpeta"));
    QCOMPARE(Entradas(carpeta), QStringList{QStringLiteral("estorbo")});
}

void PruebaArchivo::abreDestinoNoLegible_data()
{
    QTest::addColumn<QString>("relativa");
    QTest::addColumn<QString>("inicio");

    QTest::newRow("inexistente") << QStringLiteral("no_existe.w9b")
                                 << QStringLiteral("No se puede leer el archivo «%1»: ");
    QTest::newRow("carpeta") << QStringLiteral(".") << QStringLiteral("No se puede leer «%1»: no es un archivo");
    QTest::newRow("dispositivo sin fin") << QStringLiteral("/dev/zero")
                                         << QStringLiteral("No se puede leer «%1»: no es un archivo");
}

void PruebaArchivo::abreDestinoNoLegible()
{
    QFETCH(QString, relativa);
    QFETCH(QString, inicio);

    QTemporaryDir carpeta;
    const QString ruta = QDir(carpeta.path()).filePath(relativa);
    const QString texto = TextoDeError([&] { AbreEstudio(ruta); });
    QVERIFY2(texto.startsWith(inicio.arg(ruta)), qPrintable(texto));
}

QTEST_GUILESS_MAIN(PruebaArchivo)
#include "prueba_archivo.moc"
