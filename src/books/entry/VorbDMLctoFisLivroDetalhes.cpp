// The detail records of a book's document: opened by class name on the current document, from the
// screen's menu or after the document is stored, the same for entries and exits.

#include <QScopeGuard>

#include "accounting/posting/VorbDMControleRegra.h"
#include "books/entry/VorbDMLctoFisImposto.h"
#include "books/entry/VorbDMLctoFisLivro.h"
#include "cfop/generation/DadosCFOP.h"
#include "framework/core/Errors.h"
#include "framework/data/Nutildb_dm.h"
#include "framework/data/Nutilform.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/db/SqlLiteral.h"
#include "framework/fiscal/LctoFisCabecalho.h"

using namespace Qt::StringLiterals;

namespace {

// The shared detail instances the book opens on its documents; they outlive their screens and
// serve the next document.
const QString InstanciaDetalhe = u"LctoFisDet"_s;

bool editando(const TnClientDataSet& ds) {
    return ds.State() == dsEdit || ds.State() == dsInsert;
}

// Entry names are "mi" + "act" + the class the entry opens.
QString classeDoItem(const QString& nomeItem) {
    return nomeItem.mid(5);
}

}  // namespace

void TVorbDMLctoFisLivro::ExibirDMAuxiliar(const QString& _ADMStr, bool _AChamadaPelaAction) {
    TnClientDataSet& documento = nClientDataSet();
    if (!_AChamadaPelaAction && documento.FieldByName(u"CANCELADA").AsString() == u"1"_s) return;

    // A book on a manual selection (opened for one document by another module) gets a detail of
    // its own on the same selection; the menu's book shares one instance per detail class.
    const bool proprio = !VerificaSelecaoManual().isEmpty();
    TnDMPtr<TnDMClientDataSet> instanciaPropria;
    TnDMClientDataSet* detalhe = nullptr;
    if (proprio) {
        instanciaPropria = Nutilform::CriarDMNovo<TnDMClientDataSet>(_ADMStr);
        if (instanciaPropria) {
            instanciaPropria->SetVerificaSelecaoManual(VerificaSelecaoManual());
            instanciaPropria->Configurar();
        }
        detalhe = instanciaPropria.get();
    } else {
        bool criado = false;
        TnDM* modulo = Nutilform::CriarDM(_ADMStr, nullptr, InstanciaDetalhe, &criado);
        // The shared instance keeps a single holder however many times it is opened.
        if (modulo && !criado) Nutilform::DestruirDM(_ADMStr, InstanciaDetalhe);
        detalhe = dynamic_cast<TnDMClientDataSet*>(modulo);
        if (modulo && !detalhe && criado) Nutilform::DestruirDM(_ADMStr, InstanciaDetalhe);
        if (detalhe) {
            // Opened for documents only, it reads no rows but theirs.
            if (criado) detalhe->SetSobDemanda(true);
            detalhe->Configurar();
            // Only the rows of the document at hand: the previous document's go.
            if (detalhe->nDataSetProvider() && !editando(detalhe->nClientDataSet()))
                detalhe->nClientDataSet().EmptyDataSet();
        }
    }
    if (!detalhe)
        throw EnError(
            u"Não é possível chamar a tabela auxiliar do documento fiscal!\n"
            "Verifique a permissão de acesso para "_s +
            _ADMStr);

    const QVariant empresa = documento.FieldByName(u"CODIGOEMPRESA").Value();
    const QString campoChave = GetFieldNameChaveLctoFis();
    const QVariant chave = documento.FieldByName(campoChave).Value();
    detalhe->FetchRegistros(Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, empresa) + u" AND "_s +
                            Nutil::ValorParaSQL(campoChave, u"="_s, chave));

    auto* cabecalho = dynamic_cast<TVorbDMLctoFisCabecalho*>(detalhe);
    // The shared instance goes back to the menu when its screen closes, whatever happened.
    const auto devolver = qScopeGuard([&] {
        if (proprio) return;
        detalhe->SetAcessoMenu(true);
        detalhe->SetAcessoMenuLcto(false);
        if (cabecalho) cabecalho->FiltrarDados();
    });
    detalhe->SetAcessoMenu(false);
    detalhe->SetAcessoMenuLcto(_AChamadaPelaAction);

    if (cabecalho) {
        cabecalho->SetChaveLctoFis(chave.toLongLong());
        cabecalho->SetCodigoPessoa(documento.FieldByName(u"CODIGOPESSOA").AsLargeInt());
        cabecalho->SetDataLctoFis(documento.FieldByName(u"DATALCTOFIS").AsDateTime().date());
        cabecalho->SetNumeroNF(documento.FieldByName(u"NUMERONF").AsString());
        cabecalho->SetEspecieNF(documento.FieldByName(u"ESPECIENF").AsString());
        cabecalho->SetSerieNF(documento.FieldByName(u"SERIENF").AsString());
        cabecalho->SetSubSerieNF(documento.FieldByName(u"SUBSERIENF").AsString());
        cabecalho->SetValorContabil(documento.FieldByName(u"VALORCONTABIL").AsFloat());
        cabecalho->SetCodigoEstab(documento.FieldByName(u"CODIGOESTAB").AsInteger());
        cabecalho->SetCodigoEmpresa(empresa.toInt());
        cabecalho->SetCodigoModelo(documento.FieldByName(u"CDMODELO").AsString());
        cabecalho->FiltrarDados();
    }
    detalhe->SetPodeConfigurarVisual(true);
    if (cabecalho) cabecalho->ExibirNF();
    PrepararValorRegra();
    if (cabecalho) cabecalho->LimparCFOP();

    // The document's tax lines, as the grid holds them now.
    if (TemDMLctoFisImposto()) {
        auto* dadosCFOP = dynamic_cast<IDadosCFOPHolder*>(detalhe);
        if (dadosCFOP) dadosCFOP->LimparDadosCFOP();
        const int estabDocumento = documento.FieldByName(u"CODIGOESTAB").AsInteger();
        const auto linhas = Nutildb::CloneCDS(PegarDMLctoFisImposto().nClientDataSet());
        for (linhas->First(); !linhas->Eof(); linhas->Next()) {
            const int cfop = linhas->FieldByName(u"CodigoCFOP").AsInteger();
            if (dadosCFOP)
                dadosCFOP->AdicionarDadosCFOP(cfop, linhas->FieldByName(u"TipoImposto").AsInteger(),
                                              linhas->FieldByName(u"AliqImposto").AsFloat(),
                                              linhas->FieldByName(u"IsentasImposto").AsFloat(),
                                              linhas->FieldByName(u"OutrasImposto").AsFloat());
            if (cabecalho) cabecalho->AdicionarCFOP(estabDocumento, cfop);
        }
    }

    TnClientDataSet& linhasDetalhe = detalhe->nClientDataSet();
    // A document typed on an insertion-only screen, and a duplicata still without instalments,
    // take the detail's automatic values.
    if (cabecalho && (GetFormInsercao() ||
                      (_ADMStr.contains(u"Duplicata"_s, Qt::CaseInsensitive) && linhasDetalhe.IsEmpty()))) {
        const auto desligar = qScopeGuard([&] {
            detalhe->SetImportacao(false);
            detalhe->SetAcessoMenu(false);
        });
        detalhe->SetImportacao(true);
        detalhe->SetAcessoMenu(true);
        cabecalho->InserirValoresAuto();
    }
    detalhe->LimparChaveConfig();
    detalhe->ChecarConfigurarCampo(TnSender(linhasDetalhe));

    if (linhasDetalhe.IsEmpty()) {
        linhasDetalhe.Append();
        // The accounting detail and the duplicata are stored with their first row at once.
        const QString classe = ClassName();
        if (_ADMStr.compare(classe + u"Contabil"_s, Qt::CaseInsensitive) == 0 ||
            _ADMStr.compare(classe + u"Duplicata"_s, Qt::CaseInsensitive) == 0) {
            const auto desligar = qScopeGuard([&] { detalhe->SetImportacao(false); });
            detalhe->SetImportacao(true);
            linhasDetalhe.Post();
        }
    }

    if (const auto& exibir = ExibirTelaDetalhe()) exibir(*detalhe);
    if (documento.State() == dsBrowse && !documento.IsEmpty()) documento.RefreshRecord();
}

void TVorbDMLctoFisLivro::PrepararValorRegra() {
    const TnClientDataSet& documento = nClientDataSet();
    TVorbDMControleRegra& regra = Vorbdmcontroleregra_u::ControleRegra();
    const QString origem(OrigemGrade());
    if (!regra.ProcurarLcto(documento.FieldByName(u"CODIGOEMPRESA").AsInteger(), origem,
                            documento.FieldByName(GetFieldNameChaveLctoFis()).AsLargeInt(), 0))
        return;
    const auto campo = [&](const char* nome) { return documento.FieldByName(QLatin1String(nome)).AsFloat(); };
    regra.SetValor(u"vlrContabil"_s, campo("VALORCONTABIL"));
    if (TemDMLctoFisImposto()) {
        TVorbDMLctoFisImposto& grade = PegarDMLctoFisImposto();
        regra.SetValor(u"vlrContICMS"_s, grade.TotalValorContabilICMS());
        regra.SetValor(u"vlrContISS"_s, grade.TotalValorContabilISS());
        regra.SetValor(u"vlrICMS"_s, grade.TotalValorImpostoICMS());
        regra.SetValor(u"vlrISS"_s, grade.TotalValorImpostoISS());
        regra.SetValor(u"iseICMS"_s, grade.TotalValorIsentasICMS());
        regra.SetValor(u"iseISS"_s, grade.TotalValorIsentasISS());
        regra.SetValor(u"outICMS"_s, grade.TotalValorOutrasICMS());
        regra.SetValor(u"outISS"_s, grade.TotalValorOutrasISS());
    }
    regra.SetValor(u"bsIPI"_s, campo("BASECALCULOIPI"));
    regra.SetValor(u"vlrIPI"_s, campo("VALORIPI"));
    regra.SetValor(u"iseIPI"_s, campo("ISENTASIPI"));
    regra.SetValor(u"outIPI"_s, campo("OUTRASIPI"));
    // The exit book keeps no Funrural.
    if (OrigemGrade() == u'A') {
        regra.SetValor(u"bsFunRural"_s, campo("BASECALCULOFUNRURAL"));
        regra.SetValor(u"vlrFunRural"_s, campo("VALORFUNRURAL"));
    }
}

void TVorbDMLctoFisLivro::AbrirDetalhesDocumento() {
    if (!ExibirTelaDetalhe()) return;
    const QStringList detalhes = DetalhesDocumento();
    for (const QString& classe : detalhes)
        // Processes the list names (a branch transfer) run elsewhere.
        if (Nutilform::ClasseDerivaDe<TnDMClientDataSet>(classe)) ExibirDMAuxiliar(classe, false);
}

void TVorbDMLctoFisLivro::actAbrirDMAux(const QString& nomeItem) {
    const QString classe = classeDoItem(nomeItem);
    if (classe.isEmpty()) return;
    ExibirDMAuxiliar(classe, true);
}
