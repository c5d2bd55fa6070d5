#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// The exceptions that end an operation. Messages are Portuguese, shown to the user as they are.
//
// - EnError: a plain failure with its message (validation, configuration, database ...).
// - EnField: the failure belongs to a field of a data module; the screen focuses that field.
// - EnParam: the failure belongs to a process parameter; the screen focuses that parameter.
// - EnOperacaoCancelada: the operation was cancelled (by the user or by a rule).
// - EnAbort: the silent abort. The user has been told already or declined a question, so
//   nothing is shown. It does not derive from EnError on purpose: a handler that catches
//   EnError to show its message never shows an abort. Clean-up code uses catch (...).

class EnError : public std::exception {
  public:
    explicit EnError(const QString& message);

    const QString& message() const noexcept { return message_; }
    // The message in UTF-8.
    const char* what() const noexcept override { return utf8_.constData(); }

  private:
    QString message_;
    QByteArray utf8_;
};

class EnField : public EnError {
  public:
    // `owner` names the data module (or grid) that holds the field when it is not the module
    // that raises the error; empty means the raising module's own field.
    EnField(const QString& fieldName, const QString& message, const QString& owner = QString());

    const QString& fieldName() const noexcept { return fieldName_; }
    const QString& owner() const noexcept { return owner_; }

  private:
    QString fieldName_;
    QString owner_;
};

class EnParam : public EnError {
  public:
    // `paramName` is the parameter's alias ("pCodigoEmpresa").
    EnParam(const QString& paramName, const QString& message);

    const QString& paramName() const noexcept { return paramName_; }

  private:
    QString paramName_;
};

class EnOperacaoCancelada : public EnError {
  public:
    EnOperacaoCancelada();
    explicit EnOperacaoCancelada(const QString& message);
};

class EnAbort : public std::exception {
  public:
    const char* what() const noexcept override { return "Operação abortada."; }
};

// Throws the silent abort.
[[noreturn]] void Abort();
