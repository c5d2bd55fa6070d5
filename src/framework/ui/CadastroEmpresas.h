#pragma once

#include <QList>
#include <QString>
#include <optional>

class TnDMConexao;
class ValoresSql;

struct ItemCadastro {
    int codigo = 0;
    QString nome;

    // "0001 - ALFA LTDA"; the code alone when there is no name.
    QString caption() const;
};

// The companies and establishments the user chooses from, read from the general registers'
// tables EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) and ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB)
// when the database has them. Without a table its list is empty, every code counts as
// existing and the user types the code.
class CadastroEmpresas {
  public:
    explicit CadastroEmpresas(TnDMConexao& conexao);

    // Whether the register holds companies to choose from (else the codes are typed).
    bool temEmpresas() const { return empresa_.existe && !empresas().isEmpty(); }
    bool temEstabs() const { return estab_.existe; }

    QList<ItemCadastro> empresas() const;
    QList<ItemCadastro> estabs(int codigoEmpresa) const;

    // Null when the table is missing or has no such row.
    std::optional<ItemCadastro> empresa(int codigoEmpresa) const;
    std::optional<ItemCadastro> estab(int codigoEmpresa, int codigoEstab) const;

    bool existeEmpresa(int codigoEmpresa) const;
    bool existeEstab(int codigoEmpresa, int codigoEstab) const;
    // Empty when unknown or without a table.
    QString nomeEmpresa(int codigoEmpresa) const;
    QString nomeEstab(int codigoEmpresa, int codigoEstab) const;

  private:
    struct Tabela {
        bool existe = false;
        QString colunaNome;  // empty when the table has no name column
    };
    QList<ItemCadastro> ler(const QString& tabela, const Tabela& definicao, const QString& colunaCodigo,
                            const QString& condicao, const ValoresSql& valores) const;

    TnDMConexao& conexao_;
    Tabela empresa_;
    Tabela estab_;
};
