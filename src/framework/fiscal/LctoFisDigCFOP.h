#pragma once

#include <QDate>
#include <QString>

#include "framework/data/TnDMClientDataSet.h"

class TVorbDMDigitacaoCFOP;

// The base of the entry and exit books: a table module of one fiscal document per row. The books
// fill the document slots (origin of the postings, key and access-key fields, duplicata names),
// and the code shared by both reads them instead of naming a table. Configuration readers answer
// for the document's company and establishment (the selection's while the row has none).
class TVorbDMLctoFisDigCFOP : public TnDMClientDataSet {
  public:
    // ---- Document slots ----
    // Origin prefix of the document's accounting postings: "ME" entry, "MS" exit.
    virtual QString GetOrigemLctoFis() const = 0;
    virtual QString GetFieldNameChaveLctoFis() const = 0;
    virtual QString GetFieldNameChaveNFe() const = 0;
    virtual QString GetTableNameDuplicata() const = 0;
    virtual QString GetFieldNameChaveDuplicata() const = 0;
    virtual QString GetFieldNameDuplicata() const = 0;
    virtual QString GetFieldNameSerieDuplicata() const = 0;
    virtual QString GetOrigemDuplicata() const = 0;

    // The shared per-CFOP typing configuration.
    TVorbDMDigitacaoCFOP& GetDigitacaoCFOP() const;

    // The document's establishment configuration (ControleEstab), by setting name.
    int PegarConfigEstabInteger(const QString& nome);
    bool PegarConfigEstabBoolean(const QString& nome);
    QDate PegarConfigEstabDateTime(const QString& nome);
    // A CFOP's configuration for the document's company and establishment.
    bool PegarConfigCFOPBoolean(int codigoCFOP, const QString& nome);
    int PegarConfigCFOPInteger(int codigoCFOP, const QString& nome);

    // The company and establishment of the program's selection; 0 when none is selected.
    static int GetCodigoEmpresaSelecao();
    static int GetCodigoEstabSelecao();

    // The document's company and establishment: the current row's, else the selection's.
    int CodigoEmpresaDocumento() const;
    int CodigoEstabDocumento() const;
};
