#pragma once

// The company the database tests share, and the rows it is made of, written by SQL into the test
// database: each helper writes one row; criarEmpresaTeste() writes the whole company.
//
//   company 1 "Empresa 1": establishments 1 (SC), 2 (MG) and 3 (TO), each "Filial <n>"
//   company 2 "Empresa 2": establishment 1 (SP)
//   person 1 "Fornecedor" (SC); product 1 of company 1; CFOPs 1102 and 5102 of establishment 1/1;
//   one entry and one exit document of establishment 1/1, key 1, on 05/03/2024

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <utility>

namespace vorb::test_company {

inline constexpr int kEmpresa = 1;
inline constexpr int kEstab = 1;
inline constexpr int kPessoa = 1;
inline constexpr qint64 kProduto = 1;
inline constexpr qint64 kChaveDocumento = 1;
inline const QDate kDataDocumento{2024, 3, 5};

using Colunas = std::initializer_list<std::pair<const char*, QVariant>>;

// One row of `tabela` with the given columns (the names are the test's own constants). Required
// columns the test does not name and the schema gives no default get a plain value of their type,
// so a fixture row stays valid when the table's owner adds such columns.
void inserirLinha(const QString& tabela, Colunas colunas);
void inserirLinha(const QString& tabela, QStringList nomes, QVariantList valores);

// An empty name gives "Empresa <codigo>" / "Filial <estab>".
void inserirEmpresa(int codigo, const QString& nome = QString(), const QString& cnpj = QString());
void inserirEstab(int empresa, int estab, const QString& estado = QStringLiteral("SC"),
                  const QString& nome = QString());
void inserirMunicipio(const QString& estado, int codigo, const QString& nome);
void inserirPessoa(int codigo, const QString& nome = QStringLiteral("Fornecedor"),
                   const QString& estado = QStringLiteral("SC"));
void inserirProduto(int empresa, qint64 codigo, const QString& descricao = QStringLiteral("Produto"));
void inserirCfop(int empresa, int estab, int cfop, const QString& descricao = QStringLiteral("Natureza"));
// A document of the entry ("ENT") or exit ("SAI") book, numbered as its key, of person kPessoa.
void inserirDocumento(const QString& livro, int empresa, int estab, qint64 chave, const QDate& data);

// Companies 1 and 2 with their establishments.
void criarEmpresasTeste();
// The companies and the rows their documents need, and the documents.
void criarEmpresaTeste();

}  // namespace vorb::test_company
