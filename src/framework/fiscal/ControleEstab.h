#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <memory>

// The establishment-configuration cache: the register row of an establishment (ESTAB) with its
// fiscal configuration (CFGESTABFIS) over it, read once per company and establishment and kept
// until the configuration is posted again. Columns are named ignoring case ("Contabiliza",
// "SIGLAESTADO"). A column the row lacks, or an establishment without rows, reads as null: 0,
// an empty text, false or an invalid date. The cache belongs to the connection it read from and
// starts over when the program connects elsewhere. Meant for the main thread.
class TnDMControleEstab {
  public:
    TnDMControleEstab();
    ~TnDMControleEstab();
    TnDMControleEstab(const TnDMControleEstab&) = delete;
    TnDMControleEstab& operator=(const TnDMControleEstab&) = delete;

    QVariant AsVariant(int codigoEmpresa, int codigoEstab, const QString& coluna);
    int AsInteger(int codigoEmpresa, int codigoEstab, const QString& coluna);
    QString AsString(int codigoEmpresa, int codigoEstab, const QString& coluna);
    double AsFloat(int codigoEmpresa, int codigoEstab, const QString& coluna);
    // Flags: '1', 'S' or a number other than 0 are true.
    bool AsBoolean(int codigoEmpresa, int codigoEstab, const QString& coluna);
    QDate AsDateTime(int codigoEmpresa, int codigoEstab, const QString& coluna);
    // Whether the establishment has its fiscal configuration row.
    bool TemConfiguracao(int codigoEmpresa, int codigoEstab);

    // Reads the establishment again at its next use.
    void Atualizar(int codigoEmpresa, int codigoEstab);
    // Forgets every establishment.
    void LimparChave();

  private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

// The process-wide cache.
TnDMControleEstab& ControleEstab();
void ControleEstabDestroy();

// What a post of an establishment's configuration asks for: readers of ControleEstab see the
// stored values from now on.
void AtualizarConfiguracaoEstabFis(int codigoEmpresa, int codigoEstab);
