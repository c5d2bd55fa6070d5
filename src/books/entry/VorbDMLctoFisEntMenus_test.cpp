#include <gtest/gtest.h>

#include <QObject>
#include <QSet>
#include <vector>

#include "books/entry/LctoFisTeste_test.h"
#include "books/entry/VorbDMLctoFisEnt.h"
#include "books/entry/VorbDMLctoFisImposto.h"
#include "cfop/generation/DadosCFOP.h"
#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/data/Nutilform.h"
#include "framework/data/Selecao.h"
#include "framework/fiscal/DetalheLctoFisTeste_test.h"
#include "framework/fiscal/LctoFisCabecalho.h"

using namespace Qt::StringLiterals;

namespace {

// The screen's menus as the book sees them: a main menu that offers only `oferecidas`, and a
// record of what was added, one line per entry ("NFe:", "Sub-menu/" before the name, "@" and
// the shortcut, "#" and the image when given).
class MenusFalsos : public TnMenusLctoFis {
  public:
    explicit MenusFalsos(QSet<QString> oferecidas) : oferecidas_(std::move(oferecidas)) {}

    bool AddItemPopup(const QString& _AActionName, TnAcaoItem _AOnExecute, const QString& _AShortCut,
                      QObject* _AItemMenuPai, TnPopupLctoFis _APopupMenu, int _AImageIndex) override {
        if (_AActionName != u"-"_s && !oferecidas_.contains(_AActionName)) return false;
        QString linha = _APopupMenu == TnPopupLctoFis::NFe ? u"NFe:"_s : QString();
        if (_AItemMenuPai) linha += _AItemMenuPai->objectName() + u'/';
        linha += _AActionName;
        if (!_AShortCut.isEmpty()) linha += u'@' + _AShortCut;
        if (_AImageIndex != -1) linha += u'#' + QString::number(_AImageIndex);
        itens << linha;
        if (_AOnExecute && _AActionName != u"-"_s)
            handlers.push_back({u"mi"_s + _AActionName, std::move(_AOnExecute)});
        return true;
    }
    QObject* AddItemPopupPai(const QString& _ACaption, int _AImageIndex, TnPopupLctoFis) override {
        auto& pai = pais_.emplace_back(std::make_unique<QObject>());
        pai->setObjectName(_ACaption);
        itens << u"[%1#%2]"_s.arg(_ACaption).arg(_AImageIndex);
        return pai.get();
    }

    QStringList itens;
    std::vector<std::pair<QString, TnAcaoItem>> handlers;  // (entry name, handler)

  private:
    QSet<QString> oferecidas_;
    std::vector<std::unique_ptr<QObject>> pais_;
};

// A detail record of the entry documents over the stored CFOP lines, collecting the tax lines
// it is handed as the state CFOP details do.
class TTesteDMLctoFisEntMenusDetalhe : public TVorbDMLctoFisEntCabecalho, public IDadosCFOPHolder {
  public:
    void LimparDadosCFOP() override { dadosCFOP.clear(); }
    void AdicionarDadosCFOP(int codigoCFOP, int tipoImposto, double aliquota, double, double) override {
        dadosCFOP << u"%1/%2/%3"_s.arg(codigoCFOP).arg(tipoImposto).arg(aliquota);
    }
    QStringList dadosCFOP;
};
VORB_REGISTRAR_CLASSE(TTesteDMLctoFisEntMenusDetalhe)
const RegistroDescricaoModulo descricaoDetalhe("TTesteDMLctoFisEntMenusDetalhe", [](DescricaoModulo& d) {
    DeclararDetalheLctoFisEntCFOPTeste(d);
});
const QString ClasseDetalhe = u"TTesteDMLctoFisEntMenusDetalhe"_s;

class MenusEntrada : public LctoFisTeste {
  protected:
    void SetUp() override {
        LctoFisTeste::SetUp();
        selecionarMarco2024();
        natureza({.cfop = 1102});
        natureza({.cfop = 1556});
        // Document 1 with two tax lines, document 2 with one, document 3 with none.
        for (const qint64 chave : {1, 2, 3}) documento(Livro::Entrada, chave, QDate(2024, 3, 10));
        nDMConexao().ExecuteCommand(
            u"update LCTOFISENT set SERIENF = '2', SUBSERIENF = '1', CDMODELO = '55' where "
            "CHAVELCTOFISENT = 1"_s);
        linhaCFOP(1, 1102, 12, 600);
        linhaCFOP(1, 1556, 17, 400);
        linhaCFOP(2, 1102, 12, 1000);
    }
    void TearDown() override {
        Nutilform::DestruirTodosDM();
        LctoFisTeste::TearDown();
    }

    static void linhaCFOP(qint64 chave, int cfop, double aliquota, double valor) {
        nDMConexao().ExecuteCommand(
            u"insert into LCTOFISENTCFOP (CODIGOEMPRESA, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, "
            "ALIQIMPOSTO, DATALCTOFIS, CODIGOESTAB, VALORCONTABILIMPOSTO) values (1, :pChave, "
            ":pCFOP, 1, :pAliq, :pData, 1, :pValor)"_s,
            {chave, cfop, aliquota, QDate(2024, 3, 10), valor});
    }

    // The menu's book on the stored document, its tax grid loaded.
    static TVorbDMLctoFisEnt& livroNoDocumento(qint64 chave) {
        auto* livro = Nutilform::CriarDM<TVorbDMLctoFisEnt>();
        if (!livro) throw std::runtime_error("livro não criado");
        livro->Configurar();
        if (!livro->nClientDataSet().Locate(u"CHAVELCTOFISENT"_s, QVariant(chave)))
            throw std::runtime_error("documento não encontrado");
        livro->PegarDMLctoFisImposto();
        livro->CarregarLctoFisCFOP(true);
        return *livro;
    }

    // What the detail holds while its screen is shown.
    struct Visto {
        bool acessoMenu = true;
        bool acessoMenuLcto = false;
        qint64 chave = 0;
        int empresa = 0;
        int estab = 0;
        qint64 pessoa = 0;
        QString numero, especie, serie, subSerie, modelo, textoNF;
        double valorContabil = 0;
        QDate data;
        QStringList cfops;      // "estab/CFOP" of the CFOP list
        QStringList dadosCFOP;  // what IDadosCFOPHolder received
        QList<qint64> chavesLinhas;
        TDataSetState estado = dsInactive;
    };
    static std::vector<Visto> abrirDetalhe(TVorbDMLctoFisEnt& livro, bool pelaAcao,
                                           const QString& classe = ClasseDetalhe) {
        return mostrados(livro, [&] { livro.ExibirDMAuxiliar(classe, pelaAcao); });
    }
    // The details `acao` shows.
    static std::vector<Visto> mostrados(TVorbDMLctoFisEnt& livro, const std::function<void()>& acao) {
        std::vector<Visto> vistos;
        livro.SetExibirTelaDetalhe([&vistos](TnDMClientDataSet& modulo) {
            auto& d = dynamic_cast<TTesteDMLctoFisEntMenusDetalhe&>(modulo);
            Visto v;
            v.acessoMenu = d.AcessoMenu();
            v.acessoMenuLcto = d.AcessoMenuLcto();
            v.chave = d.ChaveLctoFis();
            v.empresa = d.CodigoEmpresa();
            v.estab = d.CodigoEstab();
            v.pessoa = d.CodigoPessoa();
            v.numero = d.NumeroNF();
            v.especie = d.EspecieNF();
            v.serie = d.SerieNF();
            v.subSerie = d.SubSerieNF();
            v.modelo = d.CodigoModelo();
            v.textoNF = d.TextoNF();
            v.valorContabil = d.ValorContabil();
            v.data = d.DataLctoFis();
            TnClientDataSet& lista = d.cdsCFOP();
            for (lista.First(); !lista.Eof(); lista.Next())
                v.cfops << u"%1/%2"_s.arg(lista.FieldByName(u"CODIGOESTAB").AsInteger())
                               .arg(lista.FieldByName(u"CODIGOCFOP").AsInteger());
            v.dadosCFOP = d.dadosCFOP;
            TnClientDataSet& linhas = d.nClientDataSet();
            v.estado = linhas.State();
            if (linhas.State() == dsInsert) {
                v.chavesLinhas << linhas.FieldByName(u"CHAVELCTOFISENT").AsLargeInt();
                linhas.Cancel();  // the user leaves without typing
            } else {
                for (linhas.First(); !linhas.Eof(); linhas.Next())
                    v.chavesLinhas << linhas.FieldByName(u"CHAVELCTOFISENT").AsLargeInt();
            }
            vistos.push_back(v);
        });
        acao();
        return vistos;
    }
};

// The book asks for every entry of its menus; the screen keeps what the main menu offers. Each
// case names what the main menu offers and the entries that result, in order.
TEST_F(MenusEntrada, TheMenusHoldWhatTheMainMenuOffersInTheBooksOrder) {
    const QStringList cabecas = {u"[SPED#254]"_s, u"[Reforma Tributária#-1]"_s};
    const QStringList separadoresSPED = {"SPED/-", "SPED/-", "SPED/-", "SPED/-"};
    const struct {
        const char* nome;
        QSet<QString> oferecidas;
        QStringList esperados;
    } casos[] = {
        {"nothing offered", {}, QStringList{"-", "-"} + cabecas.mid(0, 1) + separadoresSPED + cabecas.mid(1)},
        {"details, a SPED record, the tax reform and an NF-e procedure",
         {"actTVorbDMLctoFisEntCompl", "actTVorbDMLctoFisEntRetido", "actTVorbDMLctoFisEntProdutoICMSMono",
          "actTVorbDMLctoFisEntDuplicata", "actTVorbDMLctoFisEntSPEDC113", "actTVorbDMLCTOFISENTIVA",
          "actTTolmDPVisualizarDANFE"},
         QStringList{"actTVorbDMLctoFisEntCompl@Shift+Ctrl+1", "actTVorbDMLctoFisEntRetido@Shift+Ctrl+7",
                     "actTVorbDMLctoFisEntProdutoICMSMono", "-", "actTVorbDMLctoFisEntDuplicata@Shift+Ctrl+L",
                     "-", "[SPED#254]", "SPED/actTVorbDMLctoFisEntSPEDC113"} +
             separadoresSPED +
             QStringList{"[Reforma Tributária#-1]", "Reforma Tributária/actTVorbDMLCTOFISENTIVA",
                         "NFe:actTTolmDPVisualizarDANFE@Ctrl+P#281"}},
        {"the NF-e imports",
         {"actTTolmDPImportarArqNFE", "actTTolmDPImportarArqCTE"},
         QStringList{"-", "-"} + cabecas.mid(0, 1) + separadoresSPED + cabecas.mid(1) +
             QStringList{"NFe:actTTolmDPImportarArqNFE@F6#261", "NFe:actTTolmDPImportarArqCTE@Alt+F6#261"}},
    };
    TVorbDMLctoFisEnt& livro = livroNoDocumento(1);
    for (const auto& caso : casos) {
        MenusFalsos menus(caso.oferecidas);
        livro.CriarMenuAuxiliar(menus);
        EXPECT_EQ(menus.itens, caso.esperados) << caso.nome << ": " << menus.itens.join('|').toStdString();
    }

    // Every detail entry has the book's handler; the NF-e procedures run the main menu's action.
    QSet<QString> todas;
    for (const char* acao :
         {"actTVorbDMLctoFisEntCompl", "actTVorbDMLctoFisEntContabil", "actTVorbDMLCTOFISENTSPEDC105",
          "actTVorbDMLctoFisEntCabAdiantamento", "actTTolmDPImportarArqNFE"})
        todas << QLatin1String(acao);
    MenusFalsos menus(todas);
    livro.CriarMenuAuxiliar(menus);
    QStringList comHandler;
    for (const auto& [nome, handler] : menus.handlers) comHandler << nome;
    EXPECT_EQ(comHandler,
              (QStringList{"miactTVorbDMLctoFisEntCompl", "miactTVorbDMLctoFisEntContabil",
                           "miactTVorbDMLCTOFISENTSPEDC105", "miactTVorbDMLctoFisEntCabAdiantamento"}));
    // A detail entry opens the class its action names; without that class the user is told which.
    if (!Nutilform::ClasseRegistrada(u"TVorbDMLctoFisEntCompl"_s)) {
        try {
            menus.handlers.front().second(menus.handlers.front().first);
            ADD_FAILURE() << "a classe ausente abriu";
        } catch (const EnError& erro) {
            EXPECT_EQ(erro.message(),
                      u"Não é possível chamar a tabela auxiliar do documento fiscal!\n"
                      "Verifique a permissão de acesso para TVorbDMLctoFisEntCompl"_s);
        }
    }
}

// A detail opened on a document gets its header, its CFOP lines and its rows only, away from the
// menu while shown; afterwards the shared instance is the menu's again.
TEST_F(MenusEntrada, ADetailOpensOnTheDocumentWithItsHeaderAndCfopLines) {
    TVorbDMLctoFisEnt& livro = livroNoDocumento(1);
    auto vistos = abrirDetalhe(livro, true);
    ASSERT_EQ(vistos.size(), 1u);
    const Visto& v = vistos.front();
    EXPECT_FALSE(v.acessoMenu);
    EXPECT_TRUE(v.acessoMenuLcto);
    EXPECT_EQ(v.chave, 1);
    EXPECT_EQ(v.empresa, empresa);
    EXPECT_EQ(v.estab, estab);
    EXPECT_EQ(v.pessoa, pessoa);
    EXPECT_EQ(v.numero, u"1"_s);
    EXPECT_EQ(v.especie, u"NF"_s);
    EXPECT_EQ(v.serie, u"2"_s);
    EXPECT_EQ(v.subSerie, u"1"_s);
    EXPECT_EQ(v.modelo, u"55"_s);
    EXPECT_EQ(v.valorContabil, 1000.0);
    EXPECT_EQ(v.data, QDate(2024, 3, 10));
    EXPECT_FALSE(v.textoNF.isEmpty());
    EXPECT_EQ(v.cfops, (QStringList{"1/1102", "1/1556"}));
    EXPECT_EQ(v.dadosCFOP, (QStringList{"1102/1/12", "1556/1/17"}));
    EXPECT_EQ(v.chavesLinhas, (QList<qint64>{1, 1}));
    auto* detalhe = dynamic_cast<TTesteDMLctoFisEntMenusDetalhe*>(
        Nutilform::FindGlobalDataModule(ClasseDetalhe, u"LctoFisDet"_s));
    ASSERT_NE(detalhe, nullptr);
    EXPECT_TRUE(detalhe->AcessoMenu());
    EXPECT_FALSE(detalhe->AcessoMenuLcto());
    EXPECT_FALSE(detalhe->nClientDataSet().Filtered());

    // The same instance serves the next document: its rows and lines replace the previous ones;
    // a document without rows gets a new one that belongs to it.
    const struct {
        qint64 chave;
        QStringList cfops;
        QList<qint64> linhas;
        TDataSetState estado;
    } casos[] = {{2, {"1/1102"}, {2}, dsBrowse}, {3, {}, {3}, dsInsert}};
    for (const auto& caso : casos) {
        ASSERT_TRUE(livro.nClientDataSet().Locate(u"CHAVELCTOFISENT"_s, QVariant(caso.chave)));
        livro.CarregarLctoFisCFOP(true);
        vistos = abrirDetalhe(livro, false);
        ASSERT_EQ(vistos.size(), 1u) << caso.chave;
        EXPECT_EQ(vistos.front().chave, caso.chave);
        EXPECT_EQ(vistos.front().cfops, caso.cfops) << caso.chave;
        EXPECT_EQ(vistos.front().chavesLinhas, caso.linhas) << caso.chave;
        EXPECT_EQ(vistos.front().estado, caso.estado) << caso.chave;
        EXPECT_FALSE(vistos.front().acessoMenuLcto);
    }
    EXPECT_EQ(Nutilform::FindGlobalDataModule(ClasseDetalhe, u"LctoFisDet"_s), detalhe);
}

// A cancelled document opens its details only when the user asks from the menu; a class the
// program does not have is named to the user.
TEST_F(MenusEntrada, ACancelledDocumentOpensDetailsOnlyFromTheMenuAndAnAbsentClassIsNamed) {
    nDMConexao().ExecuteCommand(u"update LCTOFISENT set CANCELADA = '1' where CHAVELCTOFISENT = 1"_s);
    TVorbDMLctoFisEnt& livro = livroNoDocumento(1);
    EXPECT_TRUE(abrirDetalhe(livro, false).empty());
    EXPECT_EQ(Nutilform::FindGlobalDataModule(ClasseDetalhe, u"LctoFisDet"_s), nullptr);
    EXPECT_EQ(abrirDetalhe(livro, true).size(), 1u);

    try {
        abrirDetalhe(livro, true, u"TTesteDMInexistenteMenus"_s);
        ADD_FAILURE() << "a classe ausente abriu";
    } catch (const EnError& erro) {
        EXPECT_EQ(erro.message(),
                  u"Não é possível chamar a tabela auxiliar do documento fiscal!\n"
                  "Verifique a permissão de acesso para TTesteDMInexistenteMenus"_s);
    }
}

// The ISS detail opens for a document with an ISS CFOP; models 97 and 98 take ISS lines only.
TEST_F(MenusEntrada, TheIssDetailChecksTheModelAndOpensOnlyForIssCfops) {
    nDMConexao().ExecuteCommand(u"update CFOP set APURAISS = '1' where CODIGOCFOP = 1556"_s);
    const struct {
        qint64 chave;
        const char* modelo;
        QString erro;
        size_t mostrados;
    } casos[] = {
        {1, "97", u"Só é permitido lançar com Modelo Documento Fiscal 97 ou 98 para imposto ISS"_s, 0},
        {1, "55", {}, 1},
        {1, "1B", {}, 1},
        {2, "55", {}, 0},  // no ISS CFOP among its lines
    };
    for (const auto& caso : casos) {
        nDMConexao().ExecuteCommand(u"update LCTOFISENT set CDMODELO = :pModelo"_s,
                                    {QString::fromLatin1(caso.modelo)});
        TVorbDMLctoFisEnt& livro = livroNoDocumento(caso.chave);
        std::vector<Visto> vistos;
        const Erro erro =
            erroDe([&] { vistos = mostrados(livro, [&] { livro.ExibirDMIss(ClasseDetalhe); }); });
        EXPECT_EQ(erro.mensagem, caso.erro) << caso.modelo;
        EXPECT_EQ(erro.campo, caso.erro.isEmpty() ? QString() : u"CDMODELO"_s);
        EXPECT_EQ(vistos.size(), caso.mostrados) << caso.chave << " " << caso.modelo;
        Nutilform::DestruirTodosDM();
    }
}

// The link to the maintenance screen runs the maintenance editor's main-menu action; without
// that action it does nothing.
TEST_F(MenusEntrada, TheLinkRunsTheMaintenanceEditorsAction) {
    TVorbDMLctoFisEnt& livro = livroNoDocumento(1);
    MenusFalsos menus({});
    livro.CriarMenuAuxiliar(menus);
    ASSERT_TRUE(livro.IrParaTelaManut());
    livro.IrParaTelaManut()();  // no such action: nothing

    int vezes = 0;
    TnActionList& sistema = Nutilform::ActionListSistema();
    sistema.CriarAction({u"TVorbDMManutLctoFisEnt"_s, QString()}, [&vezes](TnAction&) { ++vezes; });
    livro.IrParaTelaManut()();
    sistema.Clear();
    EXPECT_EQ(vezes, 1);
}

}  // namespace
