#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// The one error type that ends a command. Its text is what the standard
// error box shows (followed by a period).
class ErrorAplicacion : public std::exception {
public:
    explicit ErrorAplicacion(QString texto);
    const QString& texto() const { return texto_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString texto_;
    QByteArray utf8_;
};
