#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "framework/app/RegistroClasses.h"
#include "framework/core/RunMode.h"
#include "framework/core/TnConfig.h"
#include "framework/data/DescricaoModulo.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/fiscal/LctoFisCabecalho.h"

// The detail records of the fiscal documents: the tables that complete one entry or exit
// document (SPED registers, coupons, ICMS substitution ...) and the small SPED master-data tables
// beside them. Every record is an editable table module over one table and a read-only lookup
// twin over the same table, each naming the other (CadCons), registered by class name and offered
// in the menus. A record states only what is its own:
//
//   const vorb::detail_record::Declaracao C113{
//       .classe = "TVorbDMLctoFisSaiSPEDC113", .consulta = "TVorbDCLctoFisSaiSPEDC113",
//       .livro = Livro::Saida, .tabela = "LCTOFISSAISPEDC113",
//       .caption = "Saídas SPED C113 (Documento Fiscal Referenciado)",
//       .chave = {"SEQSAISPEDC113"}, .registro = "C113",
//       .acao = {.caption = "C113 (Documento Fiscal Referenciado)", .ordem = 40},
//       .acaoConsulta = {.ordem = 15},
//       .campos = [](DescricaoModulo& d, bool consulta) { d.texto("NUMERONF", 9) ...; }};
//   VORB_REGISTRAR_DETALHE(TVorbDMLctoFisSaiSPEDC113, TVorbDCLctoFisSaiSPEDC113, C113)
//
// with, in its header, `class TVorbDMLctoFisSaiSPEDC113 : public TVorbDMLctoFisSaiDetalhe {};` and
// `class TVorbDCLctoFisSaiSPEDC113 : public TnDMLookup {};` (rules of its own go in the editable
// class). The frame then declares for both modules the table, the order and key of the record's
// kind, the document columns (company, document key, row number, establishment and date, which the
// document base fills on a new row), the selection keys, the twin link and the menu actions.
namespace vorb::detail_record {

// Whose rows: an entry document's, an exit document's, or none (master data).
enum class Livro { Entrada, Saida, Cadastro };

// A menu action of a record.
struct Acao {
    QString caption{};  // empty on a twin: the screen caption
    int ordem = 0;      // MenuIndex; 0 leaves the framework's
    bool separador = false;
    std::optional<bool> criarHTTP{};  // unset leaves the framework's
    QString categoria{};              // empty: the frame's for the record's kind
    // The action only opens the class by name: no menu item and no right of its own (a twin's
    // always).
    bool soPorNome = false;
};

struct Declaracao {
    QString classe{};    // the editable module, "TVorbDMLctoFisSaiSPEDC113"
    QString consulta{};  // its lookup twin, "TVorbDCLctoFisSaiSPEDC113"
    Livro livro = Livro::Entrada;
    QString tabela{};
    QString caption{};
    // Document records: the row key after company and document key ({"SEQ"}, {} for one row per
    // document); a column named SEQ, SEQSAI or SEQ...C1nn is the document's row number (1, 2, 3 ...).
    // Master data: the whole key.
    QStringList chave{};
    // The register ("C113"): the screen puts "Registro C113" above the record's own fields.
    QString registro{};
    Acao acao{};
    Acao acaoConsulta{};
    // Master data: the selection keys ("CODIGOEMPRESA"; empty: every row). Document records
    // always select by company, establishment and period.
    QString selecao{};
    // Master data: the order of the rows, when not the key's.
    QStringList ordem{};
    QString ordemCaption{};
    TnTipoForm tipoForm = TnTipoForm::ntfCadGrid;
    // The twin is registered with the record (false: another unit declares it; the record only
    // names it).
    bool comConsulta = true;
    // The record's own columns, after the frame's; `consulta` is true for the twin.
    std::function<void(DescricaoModulo& d, bool consulta)> campos{};
};

// The selection keys of every document record: the active company and establishment and the
// selected period.
QString SelecaoDocumento();
// "CHAVELCTOFISENT" / "CHAVELCTOFISSAI" (empty for master data).
QString CampoChaveDocumento(Livro livro);
// The key columns in order, company and document key first for a document record.
QStringList ColunasChave(const Declaracao& d);
// The document columns every document record starts with: the company and the document key
// (answered, to chain settings of the record's own), then, after the row number, the
// establishment and the hidden date (answered) that the document base copies from the document.
CampoDescrito& DeclararChaveDocumento(DescricaoModulo& d, Livro livro);
CampoDescrito& DeclararEstabData(DescricaoModulo& d);
// A money column of a record: 18 digits with 2 decimals shown "#,##0.00", under its label.
CampoDescrito& DeclararValor(DescricaoModulo& d, const QString& campo, const QString& rotulo);
// The same, required, 0 when not typed, and refused with `mensagem` outside minimo..maximo.
CampoDescrito& DeclararValorObrigatorio(DescricaoModulo& d, const QString& campo, const QString& rotulo,
                                        double minimo, qint64 maximo, const QString& mensagem);
// The editable module's (or, with `consulta`, the twin's) description.
void Declarar(DescricaoModulo& d, const Declaracao& declaracao, bool consulta);
// The declared record of that class (editable or twin); null when none.
const Declaracao* Procurar(const QString& classe);

// Declares and registers a record: its descriptions, its menu actions and the lookup by class name.
// The classes themselves are registered by the macro below.
class Registro {
  public:
    explicit Registro(const Declaracao& declaracao);
    ~Registro();
    Registro(const Registro&) = delete;
    Registro& operator=(const Registro&) = delete;

  private:
    const Declaracao& declaracao_;
};

}  // namespace vorb::detail_record

// A document record's editable module, on its document base: while the web edition types documents
// with the usability switch on, a record that ManterChaveCloud keeps the document key of its last
// posted row for the next row inserted (once: a further insert without a post gets key 0).
template <class Base>
class TnDetalheLctoFis : public Base {
  public:
    // C112, C113, C114 and the records that say so.
    virtual bool ManterChaveCloud() const { return false; }

    void nClientDataSetAfterPost(TnClientDataSet& dataSet) override {
        Base::nClientDataSetAfterPost(dataSet);
        if (chaveCloudAtiva())
            FChaveLctoFisCloud = dataSet.FieldByName(this->GetFieldNameChaveLctoFis()).AsLargeInt();
    }
    // Opened from the main menu, a new row belongs to the selected company and establishment.
    void nClientDataSetNewRecord(TnClientDataSet& dataSet) override {
        Base::nClientDataSetNewRecord(dataSet);
        this->PreencherEmpresaEstabSelecionados();
    }
    void nClientDataSetAfterInsert(TnClientDataSet& dataSet) override {
        Base::nClientDataSetAfterInsert(dataSet);
        if (!chaveCloudAtiva() || dataSet.State() != dsInsert) return;
        dataSet.FieldByName(this->GetFieldNameChaveLctoFis()).SetAsLargeInt(FChaveLctoFisCloud);
        FChaveLctoFisCloud = 0;
    }

  private:
    bool chaveCloudAtiva() const {
        return ManterChaveCloud() && Nutil::EhHttpExe() && TnConfig::GetHabilitarUsabilidadeLancamentos();
    }
    qint64 FChaveLctoFisCloud = 0;
};

// The bases of the entry and exit document records.
class TVorbDMLctoFisEntDetalhe : public TnDetalheLctoFis<TVorbDMLctoFisEntCabecalho> {};
class TVorbDMLctoFisSaiDetalhe : public TnDetalheLctoFis<TVorbDMLctoFisSaiCabecalho> {};

// The base of the master-data records: a new row belongs to the selected company.
class TVorbDMCadastroSPED : public TnDMClientDataSet {
  public:
    void nClientDataSetNewRecord(TnClientDataSet& dataSet) override {
        TnDMClientDataSet::nClientDataSetNewRecord(dataSet);
        PreencherEmpresaEstabSelecionados();
    }
};

// Registers the editable class and its twin by name, with the record's declaration.
#define VORB_REGISTRAR_DETALHE(ClasseDM, ClasseDC, declaracao)                        \
    VORB_REGISTRAR_CLASSE(ClasseDM)                                                   \
    VORB_REGISTRAR_CLASSE(ClasseDC)                                                   \
    namespace {                                                                       \
    const ::vorb::detail_record::Registro vorbRegistroDetalhe_##ClasseDM(declaracao); \
    }

// A record whose twin another unit registers.
#define VORB_REGISTRAR_DETALHE_SEM_CONSULTA(ClasseDM, declaracao)                     \
    VORB_REGISTRAR_CLASSE(ClasseDM)                                                   \
    namespace {                                                                       \
    const ::vorb::detail_record::Registro vorbRegistroDetalhe_##ClasseDM(declaracao); \
    }
