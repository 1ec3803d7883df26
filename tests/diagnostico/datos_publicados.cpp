#include "datos_publicados.h"

#include "estudios.h"

Estudio EstudioMiller()
{
    Estudio e = NuevoEstudio({"0.403", "0.410", "0.401", "0.380", "0.400", "0.413", "0.411"},
                             {"0", "2", "4", "6", "8", "10", "12"}, {"1", "1", "1", "1", "1", "1", "1"},
                             {"2.1", "5.0", "9.0", "12.6", "17.3", "21.0", "24.7"});
    e.canad = QStringLiteral("pg/ml");
    return e;
}

Estudio EstudioPontius()
{
    const QStringList primera = {"0.11019", "0.21956", "0.32949", "0.43899", "0.54803", "0.65694", "0.76562",
                                 "0.87487", "0.98292", "1.09146", "1.20001", "1.30822", "1.41599", "1.52399",
                                 "1.63194", "1.73947", "1.84646", "1.95392", "2.06128", "2.16844"};
    const QStringList segunda = {"0.11052", "0.22018", "0.32939", "0.43886", "0.54798", "0.65739", "0.76596",
                                 "0.87474", "0.98300", "1.09150", "1.20004", "1.30818", "1.41613", "1.52408",
                                 "1.63159", "1.73965", "1.84696", "1.95445", "2.06177", "2.16829"};
    QStringList cargas, replicas, datos;
    for (int i = 0; i < primera.size(); ++i) {
        cargas << QString::number(150000 * (i + 1));
        replicas << QStringLiteral("2");
        datos << primera[i] << segunda[i];
    }
    return NuevoEstudio({"0.403", "0.410", "0.401", "0.380"}, cargas, replicas, datos);
}
