#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <initializer_list>
#include <utility>

// Values for the named parameters of a statement (":pCodigoEmpresa"), given by position in the
// order each distinct name first appears in the text, or by name ignoring case. A name given
// both ways takes its named value.
class ValoresSql {
  public:
    ValoresSql() = default;
    ValoresSql(std::initializer_list<QVariant> posicionais) : posicionais_(posicionais) {}
    ValoresSql(const QVariantList& posicionais) : posicionais_(posicionais) {}  // NOLINT: implicit on purpose

    static ValoresSql porNome(std::initializer_list<std::pair<QString, QVariant>> valores) {
        ValoresSql result;
        for (const auto& [nome, valor] : valores) result.com(nome, valor);
        return result;
    }
    ValoresSql& com(const QString& nome, const QVariant& valor) {
        QString key = nome.toUpper();
        if (key.startsWith(QLatin1Char(':'))) key.remove(0, 1);
        nomeados_.insert(key, valor);
        return *this;
    }

    const QVariantList& posicionais() const { return posicionais_; }
    const QHash<QString, QVariant>& nomeados() const { return nomeados_; }
    bool vazio() const { return posicionais_.isEmpty() && nomeados_.isEmpty(); }

  private:
    QVariantList posicionais_;
    QHash<QString, QVariant> nomeados_;
};
