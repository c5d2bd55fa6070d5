#include "books/details/LctoFisDetalhe.h"

#include <gtest/gtest.h>

#include <QHash>
#include <memory>
#include <optional>
#include <vector>

#include "books/details/VorbDMSPEDFISCadastros.h"
#include "books/entry/LctoFisTeste_test.h"
#include "books/exit/VorbDMLctoFisSai.h"
#include "framework/app/Acoes.h"
#include "framework/core/RunMode.h"
#include "framework/core/TnConfig.h"
#include "framework/data/Nutilform.h"
#include "framework/data/Selecao.h"

using namespace Qt::StringLiterals;

namespace {

namespace R = vorb::detail_record;

// Records declared on the frame over the item tables of the state statements (rows numbered by
// SEQ under one document); the exit one keeps the posted document key in the web edition.
class TTesteDMDetalheEnt : public TVorbDMLctoFisEntDetalhe {};
class TTesteDCDetalheEnt : public TnDMLookup {};
class TTesteDMDetalheSai : public TVorbDMLctoFisSaiDetalhe {
  public:
    bool ManterChaveCloud() const override { return true; }
};
class TTesteDCDetalheSai : public TnDMLookup {};

void camposTeste(DescricaoModulo& d, bool consulta) {
    d.texto(u"SIGLAESTADODEST"_s, 2).DisplayLabel(u"UF Destino"_s);
    if (!consulta) d.decimal(u"VLRICMSINTUFDEST"_s, 18, 2).DisplayLabel(u"ICMS Destino"_s);
}

const R::Declaracao DetalheEnt{
    .classe = u"TTesteDMDetalheEnt"_s,
    .consulta = u"TTesteDCDetalheEnt"_s,
    .livro = R::Livro::Entrada,
    .tabela = u"LCTOFISENTDIFAL"_s,
    .caption = u"Entradas Teste (Diferencial)"_s,
    .chave = {u"SEQ"_s},
    .registro = u"T100"_s,
    .acao = {.caption = u"T100 (Diferencial)"_s, .ordem = 15, .criarHTTP = true},
    .acaoConsulta = {.ordem = 5},
    .campos = camposTeste,
};
const R::Declaracao DetalheSai{
    .classe = u"TTesteDMDetalheSai"_s,
    .consulta = u"TTesteDCDetalheSai"_s,
    .livro = R::Livro::Saida,
    .tabela = u"LCTOFISSAIDIFAL"_s,
    .caption = u"Saídas Teste (Diferencial)"_s,
    .chave = {u"SEQ"_s},
    .registro = u"T100"_s,
    .acao = {.caption = u"T100 (Diferencial)"_s, .ordem = 25, .separador = true},
    .acaoConsulta = {.caption = u"Consulta T100"_s},
    .campos = camposTeste,
};

}  // namespace

VORB_REGISTRAR_DETALHE(TTesteDMDetalheEnt, TTesteDCDetalheEnt, DetalheEnt)
VORB_REGISTRAR_DETALHE(TTesteDMDetalheSai, TTesteDCDetalheSai, DetalheSai)

namespace {

class DetalheLctoFis : public LctoFisTeste {
  protected:
    void SetUp() override {
        LctoFisTeste::SetUp();
        selecionarMarco2024();
    }
    void TearDown() override {
        Nutil::setRunMode({});
        TnConfig::setValue(u"HabilitarUsabilidadeLancamentos"_s, false);
        LctoFisTeste::TearDown();
    }

    static void linhaSai(qint64 chave, int seq, const QDate& data, int estabLinha = estab) {
        nDMConexao().ExecuteCommand(
            u"insert into LCTOFISSAIDIFAL (CODIGOEMPRESA, CHAVELCTOFISSAI, SEQ, CODIGOESTAB, DATALCTOFIS, "
            u"SIGLAESTADODEST) values (1, :pChave, :pSeq, :pEstab, :pData, 'PR')"_s,
            {chave, seq, estabLinha, data});
    }
    static QList<qint64> chavesDe(TnClientDataSet& cds) {
        QList<qint64> chaves;
        for (cds.First(); !cds.Eof(); cds.Next())
            chaves << cds.FieldByName(u"CHAVELCTOFISSAI").AsLargeInt() * 10 +
                          cds.FieldByName(u"SEQ").AsInteger();
        return chaves;
    }
};

// Every record declares its modules, key, selection and menu actions from its declaration: the
// editable action in its menu, the twin's without a menu item or a right of its own.
TEST_F(DetalheLctoFis, ADeclaredRecordHasItsDescriptionsKeysAndMenuActions) {
    conferirDescricoes(
        {"TTesteDMDetalheEnt", "TTesteDCDetalheEnt", "TTesteDMDetalheSai", "TTesteDCDetalheSai",
         "TVorbDMSPEDFIS0175", "TVorbDCSPEDFIS0175", "TVorbDMUNIDMEDIDANOME", "TVorbDCUnidMedidaNome",
         "TVorbDMSPEDFIS0205", "TVorbDCSPEDFIS0205", "TVorbDMSPEDFIS0220", "TVorbDCSPEDFIS0220",
         "TVorbDMSPEDFIS0450", "TVorbDCSPEDFIS0450", "TVorbDMSPEDFIS0460", "TVorbDCSPEDFIS0460"});
    if (HasFatalFailure()) return;

    const QString selecaoDocumento =
        u"CodigoEmpresa;CodigoEstab;DataLctoFis_MAIORIGUAL;DataLctoFis_MENORIGUAL"_s;
    const struct {
        const char* classe;
        QString chave, selecao, categoria, caption;
        int ordem;
        bool separador, consulta;
        std::optional<bool> http;
        QString cadCons;
    } casos[] = {
        {"TTesteDMDetalheEnt", u"CODIGOEMPRESA;CHAVELCTOFISENT;SEQ"_s, selecaoDocumento,
         u"20 Movimentos\\10 Entradas\\240 -SPED"_s, u"T100 (Diferencial)"_s, 15, false, false, true,
         u"TesteDCDetalheEnt"_s},
        {"TTesteDCDetalheEnt",
         u"CODIGOEMPRESA;CHAVELCTOFISENT;SEQ"_s,
         selecaoDocumento,
         u"02 Movimentos\\10 Entradas\\28 -SPED"_s,
         u"Entradas Teste (Diferencial)"_s,
         5,
         false,
         true,
         {},
         u"TesteDMDetalheEnt"_s},
        {"TTesteDMDetalheSai",
         u"CODIGOEMPRESA;CHAVELCTOFISSAI;SEQ"_s,
         selecaoDocumento,
         u"20 Movimentos\\20 Saídas\\340 -SPED"_s,
         u"T100 (Diferencial)"_s,
         25,
         true,
         false,
         {},
         u"TesteDCDetalheSai"_s},
        {"TTesteDCDetalheSai",
         u"CODIGOEMPRESA;CHAVELCTOFISSAI;SEQ"_s,
         selecaoDocumento,
         u"02 Movimentos\\20 Saídas\\50 -SPED"_s,
         u"Consulta T100"_s,
         0,
         false,
         true,
         {},
         u"TesteDMDetalheSai"_s},
        {"TVorbDMSPEDFIS0175", u"CODIGOPESSOA;DATAALTER;NUMCAMPO"_s, QString(), u"10 Cadastros\\130 -SPED"_s,
         u"0175 (Clientes / Fornecedor Histórico)"_s, 10, true, false, true, u"VorbDCSPEDFIS0175"_s},
        {"TVorbDMUNIDMEDIDANOME", u"CODIGOEMPRESA;CODIGOUN"_s, u"CODIGOEMPRESA"_s,
         u"10 Cadastros\\130 -SPED"_s, u"0190 (Unidade de Medida)"_s, 50, true, false, true,
         u"VorbDCUnidMedidaNome"_s},
        {"TVorbDCUnidMedidaNome",
         u"CODIGOEMPRESA;CODIGOUN"_s,
         u"CODIGOEMPRESA"_s,
         u"01 Cadastros\\35 -SPED"_s,
         u"SPED 0190 (Unidade de Medida)"_s,
         12,
         true,
         true,
         {},
         u"VorbDMUNIDMEDIDANOME"_s},
        {"TVorbDMSPEDFIS0205", u"CODIGOEMPRESA;CODIGOPRODUTO;DATAALTER;NUMCAMPO"_s, u"CodigoEmpresa"_s,
         u"10 Cadastros\\130 -SPED"_s, u"0205 (Histórico de Alterações)"_s, 60, false, false, true,
         u"VorbDCSPEDFIS0205"_s},
        {"TVorbDMSPEDFIS0220", u"CODIGOEMPRESA;CODIGOPRODUTO;CODIGOUN"_s, u"CODIGOEMPRESA"_s,
         u"10 Cadastros\\130 -SPED"_s, u"0220 (Fatores de Conversão)"_s, 80, false, false, true,
         u"VorbDCSPEDFIS0220"_s},
        {"TVorbDCSPEDFIS0220",
         u"CODIGOEMPRESA;CODIGOPRODUTO;CODIGOUN"_s,
         u"CODIGOEMPRESA"_s,
         u"01 Cadastros\\35 -SPED"_s,
         u"SPED 0220 (Fatores de Conversão)"_s,
         25,
         false,
         true,
         {},
         u"VorbDMSPEDFIS0220"_s},
        {"TVorbDMSPEDFIS0450", u"CODIGOEMPRESA;CODIGOINFCOMPL"_s, u"CODIGOEMPRESA"_s,
         u"10 Cadastros\\130 -SPED"_s, u"0450 (Tabela Informação Complementar)"_s, 90, false, false, true,
         u"VorbDCSPEDFIS0450"_s},
        {"TVorbDCSPEDFIS0450",
         u"CODIGOEMPRESA;CODIGOINFCOMPL"_s,
         u"CODIGOEMPRESA"_s,
         u"01 Cadastros\\35 -SPED"_s,
         u"SPED 0450 (Tabela Informação Complementar)"_s,
         30,
         false,
         true,
         {},
         u"VorbDMSPEDFIS0450"_s},
        {"TVorbDMSPEDFIS0460", u"CODIGOEMPRESA;CODIGOOBS"_s, u"CODIGOEMPRESA"_s, u"10 Cadastros\\130 -SPED"_s,
         u"0460 (Observações Lançamento Fiscal)"_s, 100, false, false, true, u"VorbDCSPEDFIS0460"_s},
    };
    TnActionList lista;
    Nutilform::GerarPrincActions(lista, {}, TnPerModulos{TnPerModulos::ModuloVorb});
    TnActionList padrao;
    const TnAction& referencia = padrao.CriarAction(TnClasseAcao{u"TPadrao"_s, {}}, {});
    for (const auto& c : casos) {
        const QString classe = QLatin1String(c.classe);
        EXPECT_EQ(Nutilform::ChavePrimaria(classe), c.chave) << c.classe;
        EXPECT_EQ(Nutilform::PegarVerificaSelecao(classe), c.selecao) << c.classe;
        EXPECT_EQ(Nutilform::PegarTipoObjeto(classe), c.consulta ? 2 : 1) << c.classe;
        EXPECT_EQ(DescricoesRegistradas().procurar(classe)->CadCons(), c.cadCons) << c.classe;
        const TnAction* acao = lista.FindAction(u"act"_s + classe);
        ASSERT_NE(acao, nullptr) << c.classe;
        EXPECT_EQ(acao->Category(), c.categoria) << c.classe;
        EXPECT_EQ(acao->Caption(), c.caption) << c.classe;
        EXPECT_EQ(acao->MenuIndex(), c.ordem != 0 ? c.ordem : referencia.MenuIndex()) << c.classe;
        EXPECT_EQ(acao->MenuSeparador(), c.separador) << c.classe;
        EXPECT_EQ(acao->VerificaSelecao(), c.selecao) << c.classe;
        EXPECT_EQ(acao->CriarMenu(), !c.consulta) << c.classe;
        EXPECT_EQ(acao->ControlaDireito(), c.consulta ? false : referencia.ControlaDireito()) << c.classe;
        EXPECT_EQ(acao->CriarHTTP(), c.http.value_or(referencia.CriarHTTP())) << c.classe;
    }

    // The record's own fields stand under "Registro" and its register, right after the row number.
    const DescricaoModulo* descricao = DescricoesRegistradas().procurar(u"TTesteDMDetalheSai"_s);
    QStringList campos;
    for (const CampoDescrito& campo : descricao->campos()) campos << campo.nome();
    EXPECT_EQ(campos, (QStringList{"CODIGOEMPRESA", "CHAVELCTOFISSAI", "SEQ", "CODIGOESTAB", "DATALCTOFIS",
                                   "SIGLAESTADODEST", "VLRICMSINTUFDEST"}));
    EXPECT_EQ(descricao->procurarCampo(u"SEQ"_s)->definicao().CaptionSeparador(), u"Registro T100"_s);
    EXPECT_FALSE(descricao->procurarCampo(u"DATALCTOFIS"_s)->definicao().Visible());

    // Another program's module set gets none of them.
    TnActionList outra;
    Nutilform::GerarPrincActions(outra, {}, TnPerModulos{});
    EXPECT_EQ(outra.FindAction(u"actTTesteDMDetalheSai"_s), nullptr);
    EXPECT_EQ(outra.FindAction(u"actTVorbDMSPEDFIS0450"_s), nullptr);
}

// Opened by the exit book on a document without rows, a record shows one new row of that
// document, not yet changed; rows typed are numbered 1, 2 ... within the document, and leaving
// without typing stores nothing.
TEST_F(DetalheLctoFis, AnExitRecordOpensUnderItsDocumentReadyForItsFirstRow) {
    documento(Livro::Saida, 7, QDate(2024, 3, 12));
    documento(Livro::Saida, 8, QDate(2024, 3, 13));
    auto* livro = Nutilform::CriarDM<TVorbDMLctoFisSai>();
    ASSERT_NE(livro, nullptr);
    livro->Configurar();

    struct Visto {
        TDataSetState estado = dsInactive;
        bool alterado = true;
        QVariantList valores;
    };
    std::vector<Visto> vistos;
    bool digitar = true;
    livro->SetExibirTelaDetalhe([&](TnDMClientDataSet& modulo) {
        TnClientDataSet& cds = modulo.nClientDataSet();
        Visto v{cds.State(), cds.Modified(), {}};
        for (const char* campo : {"CODIGOEMPRESA", "CHAVELCTOFISSAI", "CODIGOESTAB", "DATALCTOFIS"})
            v.valores << cds.FieldByName(QLatin1String(campo)).Value();
        vistos.push_back(v);
        if (!digitar) {
            cds.Cancel();
            return;
        }
        cds.FieldByName(u"SIGLAESTADODEST").SetAsString(u"PR"_s);
        cds.Post();
        cds.Append();
        cds.FieldByName(u"SIGLAESTADODEST").SetAsString(u"SP"_s);
        cds.Post();
        modulo.ApplyUpdates();
    });
    ASSERT_TRUE(livro->nClientDataSet().Locate(u"CHAVELCTOFISSAI"_s, QVariant(7)));
    livro->ExibirDMAuxiliar(u"TTesteDMDetalheSai"_s, true);
    digitar = false;
    ASSERT_TRUE(livro->nClientDataSet().Locate(u"CHAVELCTOFISSAI"_s, QVariant(8)));
    livro->ExibirDMAuxiliar(u"TTesteDMDetalheSai"_s, true);

    ASSERT_EQ(vistos.size(), 2u);
    EXPECT_EQ(vistos[0].estado, dsInsert);
    EXPECT_FALSE(vistos[0].alterado);
    EXPECT_EQ(vistos[0].valores, (QVariantList{1, 7, 1, QDate(2024, 3, 12)}));
    EXPECT_EQ(vistos[1].valores, (QVariantList{1, 8, 1, QDate(2024, 3, 13)}));
    const auto linhas = nDMConexao().ExecuteQuery(
        u"select CHAVELCTOFISSAI, SEQ, SIGLAESTADODEST from LCTOFISSAIDIFAL order by CHAVELCTOFISSAI, SEQ"_s);
    std::vector<QVariantList> gravadas;
    while (linhas->next()) gravadas.push_back(linhas->row());
    ASSERT_EQ(gravadas.size(), 2u);
    EXPECT_EQ(gravadas[0], (QVariantList{7, 1, u"PR"_s}));
    EXPECT_EQ(gravadas[1], (QVariantList{7, 2, u"SP"_s}));
}

// The exit book's screen lists its detail records and its "SPED" sub-menu; an entry opens its
// record on the current document.
TEST_F(DetalheLctoFis, TheExitBooksMenuOpensItsRecordsOnTheDocument) {
    class Menus : public TnMenusLctoFis {
      public:
        bool AddItemPopup(const QString& acao, TnAcaoItem executar, const QString& atalho, QObject* pai,
                          TnPopupLctoFis, int) override {
            itens << (pai ? pai->objectName() + u'/' : QString()) + acao +
                         (atalho.isEmpty() ? QString() : u'@' + atalho);
            if (executar) handlers.insert(u"mi"_s + acao, std::move(executar));
            return true;
        }
        QObject* AddItemPopupPai(const QString& caption, int, TnPopupLctoFis) override {
            auto& pai = pais.emplace_back(std::make_unique<QObject>());
            pai->setObjectName(caption);
            return pai.get();
        }
        QStringList itens;
        QHash<QString, TnAcaoItem> handlers;
        std::vector<std::unique_ptr<QObject>> pais;
    } menus;
    documento(Livro::Saida, 9, QDate(2024, 3, 14));
    auto* livro = Nutilform::CriarDM<TVorbDMLctoFisSai>();
    ASSERT_NE(livro, nullptr);
    livro->Configurar();
    ASSERT_TRUE(livro->nClientDataSet().Locate(u"CHAVELCTOFISSAI"_s, QVariant(9)));
    livro->CriarMenuAuxiliar(menus);
    for (const QString& item :
         {u"actTVorbDMLctoFisSaiSubTribut@Shift+Ctrl+3"_s, u"actTVorbDMLctoFisSaiECF"_s,
          u"SPED/actTVorbDMLctoFisSaiSPEDC113"_s, u"SPED/actTVorbDMLCTOFISSAISPEDC500"_s})
        EXPECT_TRUE(menus.itens.contains(item)) << item.toStdString() << menus.itens.join(u'|').toStdString();

    qint64 chaveMostrada = 0;
    livro->SetExibirTelaDetalhe([&](TnDMClientDataSet& modulo) {
        chaveMostrada = modulo.nClientDataSet().FieldByName(u"CHAVELCTOFISSAI").AsLargeInt();
        modulo.nClientDataSet().Cancel();
    });
    const QString item = u"miactTVorbDMLctoFisSaiSubTribut"_s;
    ASSERT_TRUE(menus.handlers.contains(item));
    menus.handlers.value(item)(item);
    EXPECT_EQ(chaveMostrada, 9);
}

// Opened from the main menu, a record lists the rows of the active company and establishment
// whose date lies in the selected period.
TEST_F(DetalheLctoFis, FromTheMainMenuARecordListsTheRowsOfTheSelection) {
    linhaSai(1, 1, QDate(2024, 3, 1));
    linhaSai(1, 2, QDate(2024, 3, 31));
    linhaSai(2, 1, QDate(2024, 2, 29));
    linhaSai(3, 1, QDate(2024, 4, 1));
    linhaSai(4, 1, QDate(2024, 3, 15), 2);
    for (const char* classe : {"TTesteDMDetalheSai", "TTesteDCDetalheSai"}) {
        TnDMClientDataSet& modulo = abrir(QLatin1String(classe));
        EXPECT_EQ(chavesDe(modulo.nClientDataSet()), (QList<qint64>{11, 12})) << classe;
    }
}

// The web edition with the usability switch on carries the document key of the last posted row
// into the next new row, once; otherwise a new row keeps what the document base gave it.
TEST_F(DetalheLctoFis, TheWebEditionCarriesThePostedDocumentKeyIntoTheNextRowOnce) {
    const struct {
        bool web, usabilidade;
        qint64 primeira, segunda;
    } casos[] = {{true, true, 123, 0}, {true, false, 0, 0}, {false, true, 0, 0}};
    for (const auto& c : casos) {
        Nutil::RunMode modo;
        modo.httpExe = c.web;
        Nutil::setRunMode(modo);
        TnConfig::setValue(u"HabilitarUsabilidadeLancamentos"_s, c.usabilidade);
        TnDMClientDataSet& modulo = abrir(u"TTesteDMDetalheSai"_s);
        TnClientDataSet& cds = modulo.nClientDataSet();
        cds.Append();
        cds.FieldByName(u"CHAVELCTOFISSAI").SetAsLargeInt(123);
        cds.FieldByName(u"SEQ").SetAsInteger(1);
        cds.FieldByName(u"DATALCTOFIS").SetAsDate(QDate(2024, 3, 5));
        cds.Post();
        cds.Append();
        EXPECT_EQ(cds.FieldByName(u"CHAVELCTOFISSAI").AsLargeInt(), c.primeira) << c.web << c.usabilidade;
        cds.Cancel();
        cds.Append();
        EXPECT_EQ(cds.FieldByName(u"CHAVELCTOFISSAI").AsLargeInt(), c.segunda) << c.web << c.usabilidade;
        cds.Cancel();
        cds.CancelUpdates();
        Nutilform::DestruirTodosDM();
    }
}

// 0220: a unit's barcode cannot be the one stored on the product; another one, or none, passes.
TEST_F(DetalheLctoFis, AConversionFactorRefusesTheProductsOwnBarcode) {
    produto(100);
    nDMConexao().ExecuteCommand(u"update PRODUTO set CODBARRA = '7891234567895' where CODIGOPRODUTO = 100"_s);
    nDMConexao().ExecuteCommand(
        u"insert into UNIDMEDIDANOME (CODIGOEMPRESA, CODIGOUN, NOMEUN) values (1, 'CX', 'Caixa')"_s);
    const struct {
        QString unidade, barras, erro;
    } casos[] = {
        {u"CX"_s, u"7891234567895"_s,
         u"O código de barras informado não pode ser igual ao código de barras do produto"_s},
        {u"CX"_s, u"7890000000001"_s, {}},
        {u"UN"_s, {}, {}},
    };
    TnDMClientDataSet& modulo = abrir(u"TVorbDMSPEDFIS0220"_s);
    TnClientDataSet& cds = modulo.nClientDataSet();
    for (const auto& c : casos) {
        cds.Append();
        cds.FieldByName(u"CODIGOPRODUTO").SetAsLargeInt(100);
        cds.FieldByName(u"CODIGOUN").SetAsString(c.unidade);
        cds.FieldByName(u"FATOR").SetAsFloat(12);
        if (!c.barras.isEmpty()) cds.FieldByName(u"CODIGOBARRAS").SetAsString(c.barras);
        EXPECT_EQ(erroDe([&] { cds.Post(); }).mensagem, c.erro) << c.barras.toStdString();
        if (cds.State() == dsInsert) cds.Cancel();
    }
    modulo.ApplyUpdates();
    EXPECT_EQ(quantos(u"SPEDFIS0220"_s, u"CODIGOUN"_s), 2);
}

// 0175 has no company: its rows show whatever company is selected, and its key can be corrected.
TEST_F(DetalheLctoFis, APersonHistoryShowsForEveryCompanyAndItsKeyCanBeCorrected) {
    nDMConexao().ExecuteCommand(
        u"insert into SPEDFIS0175 (CODIGOPESSOA, DATAALTER, NUMCAMPO, VLRANTERIOR) values (1, :pData, 3, 'Antigo')"_s,
        {QDate(2024, 1, 10)});
    nDMSelecao().DefinirEmpresa(2);
    TnDMClientDataSet& modulo = abrir(u"TVorbDMSPEDFIS0175"_s);
    TnClientDataSet& cds = modulo.nClientDataSet();
    ASSERT_EQ(cds.RecordCount(), 1);
    cds.Edit();
    cds.FieldByName(u"NUMCAMPO").SetAsInteger(4);
    cds.Post();
    modulo.ApplyUpdates();
    EXPECT_EQ(gravado(u"SPEDFIS0175"_s, u"NUMCAMPO"_s, u"CODIGOPESSOA = 1"_s).toInt(), 4);
}

}  // namespace
