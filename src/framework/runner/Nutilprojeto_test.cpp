#include "framework/runner/Nutilprojeto.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "framework/app/Acoes.h"
#include "framework/app/Biblioteca.h"
#include "framework/app/RegistroClasses.h"
#include "framework/app/TnAction.h"
#include "framework/app/Usuario.h"
#include "framework/core/Errors.h"
#include "framework/core/Pastas.h"
#include "framework/core/Session.h"
#include "framework/data/Selecao.h"
#include "framework/data/VariaveisExternas.h"
#include "testing/TestDatabase.h"

using namespace Qt::StringLiterals;

namespace {

using Nutilprojeto::CredenciaisLogin;
using Nutilprojeto::SelecaoProjeto;

const QString Senha = u"senha-Longa-2024"_s;

// A class of each of two libraries; the main form refuses the second library.
class TTesteApuracaoVorbPk : public TnObjetoRegistrado {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe) {
        if (modulos.Contem(TnPerModulos::ModuloVorb))
            lista.CriarAction(classe, onExecute).SetCategory(u"30 Impostos"_s);
    }
};
VORB_BIBLIOTECA_CLASSE_ACOES("VorbPk", TTesteApuracaoVorbPk)

class TTesteApuracaoEstadual : public TnObjetoRegistrado {};
VORB_BIBLIOTECA_CLASSE("VorbPkEstadual", TTesteApuracaoEstadual)

QStringList eventosForm;

class TTesteMenuPrincipal : public TnFrmMenuBase {
  public:
    bool PodeAbrirPacote(const QString& biblioteca) override {
        eventosForm << u"PodeAbrirPacote "_s + biblioteca;
        return biblioteca != u"VorbPkEstadual"_s;
    }
    void FormCreate() override { eventosForm << u"FormCreate"_s; }
    void CriarBtnToolBar() override { eventosForm << u"CriarBtnToolBar"_s; }
    void ConfigurarVisualMenu() override { eventosForm << u"ConfigurarVisualMenu"_s; }
    void FormShow() override { eventosForm << u"FormShow"_s; }
    void FormActivate() override { eventosForm << u"FormActivate"_s; }
    void FormDestroy() override { eventosForm << u"FormDestroy"_s; }

  protected:
    void AbrirClasse(const QString& classe, TnAction&) override { eventosForm << u"Abrir "_s + classe; }
};
VORB_REGISTRAR_CLASSE(TTesteMenuPrincipal)

// A main form that takes only establishment 1.
class TTesteMenuSoMatriz : public TnFrmMenuBase {
  public:
    bool VerificarConfigEstab(int, int estab) override { return estab == 1; }
};
VORB_REGISTRAR_CLASSE(TTesteMenuSoMatriz)

// The person's answers, in order, and what the runner asked.
class Roteiro : public Nutilprojeto::InteracaoProjeto {
  public:
    std::optional<QString> pedirSenhaAdministrador(const QString& usuario) override {
        eventos << u"senha do administrador "_s + usuario;
        return Senha;
    }
    std::optional<CredenciaisLogin> pedirLogin(const QString&, const QString& recusa) override {
        eventos << (recusa.isEmpty() ? u"login"_s : u"login após: "_s + recusa);
        return logins.isEmpty() ? std::nullopt : logins.takeFirst();
    }
    std::optional<SelecaoProjeto> escolherSelecao(const QString& problema) override {
        eventos << (problema.isEmpty() ? u"seleção"_s : u"seleção após: "_s + problema);
        return selecoes.isEmpty() ? std::nullopt : selecoes.takeFirst();
    }
    int executar(TnFrmMenuBase& form) override {
        eventos << u"laço"_s;
        return laco ? laco(form) : 0;
    }
    void mostrarErro(const QString& mensagem) override { eventos << u"erro: "_s + mensagem; }

    QStringList eventos;
    QList<std::optional<CredenciaisLogin>> logins;
    QList<std::optional<SelecaoProjeto>> selecoes;
    std::function<int(TnFrmMenuBase&)> laco;
};

const SelecaoProjeto Marco2024{1, 2, QDate(2024, 3, 1), QDate(2024, 3, 31)};

class ProjetoExecutado : public TestDatabase {
  protected:
    void SetUp() override {
        TestDatabase::SetUp();
        ASSERT_TRUE(pasta_.isValid());
        Nutil::setFolderRoot(pasta_.path());
        nDMUsuario().SetEsperar([](std::chrono::milliseconds) {});
        Nutilprojeto::SetInteracaoProjeto(&roteiro_);
        eventosForm.clear();
    }
    void TearDown() override {
        Nutilprojeto::SetInteracaoProjeto(nullptr);
        Nutilprojeto::SetVerificadorSelecao({});
        Nutil::setFolderRoot(QString());
        TestDatabase::TearDown();
    }

    int executar() {
        return Nutilprojeto::ExecutarProjeto(u"Fiscal - Vorb"_s, u"TVorbSSplash"_s, u"TTesteMenuPrincipal"_s,
                                             formPrincipal_);
    }

    QTemporaryDir pasta_;
    Roteiro roteiro_;
    TnFrmMenuBase* formPrincipal_ = nullptr;
};

TEST_F(ProjetoExecutado, TheFirstStartLogsInSelectsAndReachesTheMainFormWithTheAllowedLibraries) {
    roteiro_.logins = {CredenciaisLogin{TnDMUsuario::NomeAdministrador, Senha}};
    roteiro_.selecoes = {Marco2024};
    roteiro_.laco = [this](TnFrmMenuBase& form) {
        EXPECT_EQ(formPrincipal_, &form);
        EXPECT_TRUE(dynamic_cast<TTesteMenuPrincipal*>(&form));
        EXPECT_EQ(form.Titulo(), u"Fiscal - Vorb"_s);
        EXPECT_GT(Nutil::codigoUsuarioLogado(), 0);
        EXPECT_EQ(nDMSelecao().GetParams().ParamByName(u"CodigoEmpresa"_s).AsInteger(), 1);
        EXPECT_EQ(VariaveisExternas().Valor(u"gCodigoEstabAtiva"_s), u"2"_s);
        EXPECT_EQ(VariaveisExternas().Valor(u"gDataLctoFis_MENORIGUAL"_s), u"31/03/2024"_s);
        EXPECT_TRUE(Nutilform::ClasseRegistrada(u"TTesteApuracaoVorbPk"_s));
        EXPECT_FALSE(Nutilform::ClasseRegistrada(u"TTesteApuracaoEstadual"_s));
        TnAction* acao = form.ActionList().FindAction(u"ACTTTESTEAPURACAOVORBPK"_s);
        EXPECT_TRUE(acao && acao->Execute());
        return 0;
    };

    EXPECT_EQ(executar(), 0);

    EXPECT_EQ(roteiro_.eventos, QStringList({"senha do administrador " + TnDMUsuario::NomeAdministrador,
                                             "login", "seleção", "laço"}));
    QStringList esperados{u"FormCreate"_s};
    for (const QString& biblioteca : vorb::libraries::BibliotecasSistema())
        esperados << u"PodeAbrirPacote "_s + biblioteca;
    esperados << QStringList{"CriarBtnToolBar", "ConfigurarVisualMenu",       "FormShow",
                             "FormActivate",    "Abrir TTesteApuracaoVorbPk", "FormDestroy"};
    EXPECT_EQ(eventosForm, esperados);
    // Everything is undone when the program leaves.
    EXPECT_EQ(formPrincipal_, nullptr);
    EXPECT_TRUE(vorb::libraries::BibliotecasAbertas().isEmpty());
    EXPECT_FALSE(Nutilform::ClasseRegistrada(u"TTesteApuracaoVorbPk"_s));
    EXPECT_EQ(Nutilform::ActionListSistema().Count(), 0);
    EXPECT_EQ(Nutil::codigoUsuarioLogado(), 0);
    EXPECT_EQ(nDMSelecao().GetParams().Count(), 0);
}

TEST_F(ProjetoExecutado, TheMainFormJudgesTheSelectionOfTheStartAndEveryLaterOne) {
    roteiro_.logins = {CredenciaisLogin{TnDMUsuario::NomeAdministrador, Senha}};
    SelecaoProjeto matriz = Marco2024;
    matriz.estab = 1;
    // The start's selection is asked again with the form's reason; the next, taken while the form
    // lives, is judged by it at once.
    roteiro_.selecoes = {Marco2024, Marco2024, matriz};
    QString recusaNoLaco;
    roteiro_.laco = [&](TnFrmMenuBase& form) {
        EXPECT_EQ(Nutilprojeto::FormVerificadorSelecao(), &form);
        try {
            Nutilprojeto::AplicarSelecao(Marco2024);
        } catch (const EnParam& erro) {
            recusaNoLaco = erro.paramName();
        }
        EXPECT_EQ(VariaveisExternas().Valor(u"gCodigoEstabAtiva"_s), u"1"_s);
        return 0;
    };

    EXPECT_EQ(
        Nutilprojeto::ExecutarProjeto(u"Fiscal - Vorb"_s, QString(), u"TTesteMenuSoMatriz"_s, formPrincipal_),
        0);

    const QString recusa = TnFrmMenuBase().MensagemEstabRecusado(1, 2);
    EXPECT_EQ(roteiro_.eventos,
              QStringList({"senha do administrador " + TnDMUsuario::NomeAdministrador, "login", "seleção",
                           "seleção após: " + recusa, "seleção após: " + recusa, "laço"}));
    EXPECT_EQ(recusaNoLaco, u"CodigoEstab"_s);
    EXPECT_EQ(Nutilprojeto::FormVerificadorSelecao(), nullptr);
}

TEST_F(ProjetoExecutado, RefusedLoginsEndTheProgramBeforeAnyForm) {
    nDMUsuario().CriarUsuario(u"ana"_s, Senha);
    for (int i = 0; i < Nutilprojeto::TentativasInteracao; ++i)
        roteiro_.logins << CredenciaisLogin{u"ana"_s, u"errada-errada"_s};

    EXPECT_EQ(executar(), 1);

    const QString recusa = TnDMUsuario::MensagemLoginRecusado;
    EXPECT_EQ(roteiro_.eventos,
              QStringList({"login", "login após: " + recusa, "login após: " + recusa, "erro: " + recusa}));
    EXPECT_TRUE(eventosForm.isEmpty());
}

TEST_F(ProjetoExecutado, ASelectionIsAskedAgainWithWhatToCorrectAndTheExitCodeSetWins) {
    nDMUsuario().CriarUsuario(u"ana"_s, Senha);
    Nutilprojeto::SetVerificadorSelecao([](const SelecaoProjeto& selecao) {
        return selecao.empresa == 9 ? u"A empresa 9 não está cadastrada."_s : QString();
    });
    roteiro_.logins = {CredenciaisLogin{u"ANA"_s, Senha}};
    roteiro_.selecoes = {SelecaoProjeto{9, 1, QDate(2024, 3, 1), QDate(2024, 3, 31)},
                         SelecaoProjeto{1, 1, QDate(2024, 3, 31), QDate(2024, 3, 1)}, Marco2024};
    roteiro_.laco = [](TnFrmMenuBase&) {
        Nutilprojeto::SetCodigoSaida(666);
        return 0;
    };

    EXPECT_EQ(executar(), 666);
    EXPECT_EQ(
        roteiro_.eventos,
        QStringList(
            {"login", "seleção", "seleção após: A empresa 9 não está cadastrada.",
             "seleção após: A data final do período (01/03/2024) é anterior à data inicial (31/03/2024).",
             "laço"}));
    Nutilprojeto::SetCodigoSaida(0);

    struct Caso {
        SelecaoProjeto selecao;
        const char* problema;
    };
    const Caso casos[] = {
        {{0, 1, QDate(2024, 1, 1), QDate(2024, 1, 31)}, "Selecione a empresa."},
        {{1, 0, QDate(2024, 1, 1), QDate(2024, 1, 31)}, "Selecione o estabelecimento."},
        {{1, 1, QDate(), QDate(2024, 1, 31)}, "Informe a data inicial do período."},
        {{1, 1, QDate(2024, 1, 1), QDate()}, "Informe a data final do período."},
    };
    for (const Caso& caso : casos) {
        try {
            Nutilprojeto::AplicarSelecao(caso.selecao);
            ADD_FAILURE() << caso.problema;
        } catch (const EnError& erro) {
            EXPECT_EQ(erro.message(), QString::fromUtf8(caso.problema));
        }
    }
}

}  // namespace
