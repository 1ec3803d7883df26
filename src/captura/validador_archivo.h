#pragma once

#include <QValidator>

// Accepts only texts that the study file can hold, so that nothing typed or
// pasted is lost or cut short when the study is saved and opened again.
class ValidadorArchivo : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& texto, int& posicion) const override;
};
