#pragma once

#include <QDate>
#include <QString>
#include <functional>

#include "framework/data/TnDMClientDataSet.h"
#include "framework/fiscal/ModalidadeFrete.h"

class QDateTime;
class QObject;
class TVorbDMDigitacaoCFOP;
class TnItemImportacao;

// The two drop-down menus of a document's maintenance screen: the document's detail records
// ("Exibir Dados do Lançamento") and its electronic-invoice procedures ("Exibir Procedimentos NF-e").
enum class TnPopupLctoFis { Auxiliar, NFe };

// What the document's maintenance screen lets its book put in those menus. The screen implements
// it (the book knows no widget); each entry stands for a main-menu action, so a menu offers only
// what the main menu offers the user.
class TnMenusLctoFis {
  public:
    // The handler of an entry; it gets the entry's action name: "mi" + the main-menu action's.
    using TnAcaoItem = std::function<void(const QString& nomeAcao)>;
    virtual ~TnMenusLctoFis() = default;
    // One entry under `_AItemMenuPai` (a head from AddItemPopupPai; null: the menu's top level);
    // "-" adds a separator. Nothing is added when the main menu lacks the action or hides it;
    // answers whether an entry was added. Without a handler the entry runs the main-menu action
    // itself. `_AShortCut` as Qt writes keys ("Shift+Ctrl+1"); `_AImageIndex` -1: the action's.
    virtual bool AddItemPopup(const QString& _AActionName, TnAcaoItem _AOnExecute = {},
                              const QString& _AShortCut = {}, QObject* _AItemMenuPai = nullptr,
                              TnPopupLctoFis _APopupMenu = TnPopupLctoFis::Auxiliar,
                              int _AImageIndex = -1) = 0;
    // A sub-menu head at the top level of the menu, for AddItemPopup.
    virtual QObject* AddItemPopupPai(const QString& _ACaption, int _AImageIndex = -1,
                                     TnPopupLctoFis _APopupMenu = TnPopupLctoFis::Auxiliar) = 0;
};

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

    // Whether the document's establishment keeps the EFD ICMS/IPI (a SPED filer): the SPED
    // profile reader, positioned on the document's company and establishment first.
    bool EhOperanteSPED() const;

    // Called once an import has written its rows: checks the imported documents as a whole and
    // reports what it finds to the import item (`sender`, null for none); false when something
    // is to be corrected. The base finds nothing.
    virtual bool ValidarImportacao(TnItemImportacao* sender);
    // After the import wrote its rows into the book and validated them: the book's follow-up
    // work on what was imported. The base has none.
    virtual void DepoisImportar(TnItemImportacao* sender);

    // The freight modalities the document may declare (TVorbControleModalidadeFrete) become the
    // items of MODALIDADEFRETE; a value typed before that the list no longer has is cleared while
    // the row is edited. Nothing for a book without the field.
    void ConfigurarModalidadeFrete(const TVorbListaModalidadeFrete& lista);

    // ---- Codes typed by the user (the OnSetText of the CFOP and accounting-table fields) ----
    // A CFOP typed as its code with or without its dots ("1.102", "1102", "1.102.001") or as the
    // beginning of its description; `tipo` 1 (entry) or 2 (exit) keeps a description search to
    // the CFOPs of that kind. An empty text clears the field. A code the company and
    // establishment do not have, or a description matching none or several, raises EnField.
    static void CODIGOCFOPSetText(TnField& field, const QString& texto, int codigoEmpresa, int codigoEstab,
                                  int tipo);
    // An accounting table typed as its code (blanks and dots ignored); other text is resolved
    // through the field's link (the table's description) when the program has the register.
    static void CODIGOTABCTBFISSetText(TnDMClientDataSet& modulo, TnField& field, const QString& texto);

    // ---- What the document's maintenance screen asks of the book ----
    // Run once the screen is built: the book adds its entries to the screen's menus. Default:
    // none.
    virtual void CriarMenuAuxiliar(TnMenusLctoFis& /*menus*/) {}
    // What the screen's link "Ir para Tela de Manutenção" runs; empty: the link does nothing.
    const std::function<void()>& IrParaTelaManut() const { return FIrParaTelaManut; }
    void SetIrParaTelaManut(std::function<void()> acao) { FIrParaTelaManut = std::move(acao); }
    // Run by the screen when it is about to close, after its own check (`podeFechar` holds what
    // it decided). Default: nothing.
    virtual void DoFormCloseQuery(bool& /*podeFechar*/) {}
    // Run by the screen once it is built, with the moment it was. Default: nothing.
    virtual void SetDataHoraIniFrmCriado(const QDateTime& /*quando*/) {}
    // How the screen shows a detail module modally over the document (installed by the screen
    // that holds the book; returns when the user closed it). Empty: no screen, nothing is shown.
    using TnExibirTelaDetalhe = std::function<void(TnDMClientDataSet& detalhe)>;
    const TnExibirTelaDetalhe& ExibirTelaDetalhe() const { return FExibirTelaDetalhe; }
    void SetExibirTelaDetalhe(TnExibirTelaDetalhe exibir) { FExibirTelaDetalhe = std::move(exibir); }

  private:
    std::function<void()> FIrParaTelaManut;
    TnExibirTelaDetalhe FExibirTelaDetalhe;
};

// The names of an entry document (LCTOFISENT) and its duplicatas, for the entry book and the
// records that complete its documents.
template <class Base>
class TnNomesLctoFisEnt : public Base {
  public:
    QString GetFieldNameChaveLctoFis() const override { return QStringLiteral("CHAVELCTOFISENT"); }
    QString GetFieldNameChaveNFe() const override { return QStringLiteral("CHAVENFEENT"); }
    QString GetTableNameDuplicata() const override { return QStringLiteral("DUPLICATAENT"); }
    QString GetFieldNameChaveDuplicata() const override { return QStringLiteral("CHAVEDUPLICATAENT"); }
    QString GetFieldNameDuplicata() const override { return QStringLiteral("NUMERODUPLICATAENT"); }
    QString GetFieldNameSerieDuplicata() const override { return QStringLiteral("SERIEDUPLICATAENT"); }
    QString GetOrigemDuplicata() const override { return QStringLiteral("E"); }
};

// The names of an exit document (LCTOFISSAI) and its duplicatas.
template <class Base>
class TnNomesLctoFisSai : public Base {
  public:
    QString GetFieldNameChaveLctoFis() const override { return QStringLiteral("CHAVELCTOFISSAI"); }
    QString GetFieldNameChaveNFe() const override { return QStringLiteral("CHAVENFESAI"); }
    QString GetTableNameDuplicata() const override { return QStringLiteral("DUPLICATASAI"); }
    QString GetFieldNameChaveDuplicata() const override { return QStringLiteral("CHAVEDUPLICATASAI"); }
    QString GetFieldNameDuplicata() const override { return QStringLiteral("NUMERODUPLICATASAI"); }
    QString GetFieldNameSerieDuplicata() const override { return QStringLiteral("SERIEDUPLICATASAI"); }
    QString GetOrigemDuplicata() const override { return QStringLiteral("S"); }
};
