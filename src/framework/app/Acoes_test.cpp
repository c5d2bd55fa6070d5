#include "framework/app/Acoes.h"

#include <gtest/gtest.h>

#include "framework/app/RegistroClasses.h"

// A register offered to this program and to the SPED-files module, each in its own menu tree.
class TVorbTesteAcaoCadastro : public TnObjetoRegistrado {
  public:
    static QString PegarVerificaSelecao() { return QStringLiteral("CodigoEmpresa;CodigoEstab"); }
    static void GerarPrincAction(TnActionList& _AActionList, const TnExecutarAcao& _AOnExecute,
                                 const TnPerModulos& _AModulos, const TnClasseAcao& _AClasse) {
        if (_AModulos.Sobrepoe({TnPerModulos::ModuloVorb}))
            _AActionList.CriarAction(_AClasse, _AOnExecute)
                .SetCategory(QStringLiteral("20 Movimentos\\10 Entradas"))
                .SetCaption(QStringLiteral("Cadastro de Teste"))
                .SetMenuIndex(10);
        if (_AModulos.Sobrepoe({TnPerModulos::ModuloTolm}))
            _AActionList.CriarAction(_AClasse, _AOnExecute)
                .SetCategory(QStringLiteral("1 Cadastros\\40 SINTEGRA"))
                .SetCaption(QStringLiteral("Cadastro de Teste"));
        if (_AModulos.Sobrepoe({TnPerModulos::ModuloHask, TnPerModulos::ModuloYumt}))
            _AActionList.CriarAction(_AClasse, _AOnExecute).SetCaption(QStringLiteral("Cadastro de Teste"));
    }
};

// A variant that runs its base's builder with its own name and selection.
class TVorbTesteAcaoVariante : public TVorbTesteAcaoCadastro {
  public:
    static QString PegarVerificaSelecao() { return QString(); }
};

// Registered by the test itself.
class TVorbTesteAcaoTardia : public TnObjetoRegistrado {};

VORB_REGISTRAR_CLASSE(TVorbTesteAcaoCadastro)
VORB_REGISTRAR_ACOES(TVorbTesteAcaoCadastro)
VORB_REGISTRAR_CLASSE(TVorbTesteAcaoVariante)
VORB_REGISTRAR_ACOES(TVorbTesteAcaoVariante)

namespace {

QStringList acoesDeTeste(const TnActionList& lista) {
    QStringList result;
    for (int i = 0; i < lista.Count(); ++i)
        if (lista.Action(i).Name().startsWith(QStringLiteral("actTVorbTesteAcao")))
            result.append(lista.Action(i).Name() + QLatin1Char('|') + lista.Action(i).Category());
    return result;
}

TEST(GerarPrincActions, EachClassBuildsOnlyForTheMembersThatMeetTheSetGiven) {
    struct Caso {
        TnPerModulos modulos;
        QStringList acoes;
    };
    const QString cadastro = QStringLiteral("actTVorbTesteAcaoCadastro|");
    const QString variante = QStringLiteral("actTVorbTesteAcaoVariante|");
    const QString vorb = QStringLiteral("20 Movimentos\\10 Entradas");
    const QString tolm = QStringLiteral("1 Cadastros\\40 SINTEGRA");
    const Caso casos[] = {
        {{TnPerModulos::ModuloVorb}, {cadastro + vorb, variante + vorb}},
        {{TnPerModulos::ModuloTolm}, {cadastro + tolm, variante + tolm}},
        {{4, 9}, {cadastro + vorb, cadastro + tolm, variante + vorb, variante + tolm}},
        {{1}, {cadastro, variante}},
        {{2, 3, 12}, {}},
        {{}, {}},
    };
    for (const Caso& caso : casos) {
        TnActionList lista;
        Nutilform::GerarPrincActions(lista, {}, caso.modulos);
        EXPECT_EQ(acoesDeTeste(lista), caso.acoes);
    }
}

TEST(GerarPrincActions, ActionsCarryTheHandlerAndTheSelectionOfTheirOwnClass) {
    TnActionList lista;
    QString executada;
    Nutilform::GerarPrincActions(lista, [&executada](TnAction& sender) { executada = sender.Name(); },
                                 {TnPerModulos::ModuloVorb});

    TnAction* cadastro = lista.FindAction(QStringLiteral("actTVorbTesteAcaoCadastro"));
    TnAction* variante = lista.FindAction(QStringLiteral("actTVorbTesteAcaoVariante"));
    ASSERT_NE(cadastro, nullptr);
    ASSERT_NE(variante, nullptr);
    EXPECT_EQ(cadastro->VerificaSelecao(), QStringLiteral("CodigoEmpresa;CodigoEstab"));
    EXPECT_TRUE(variante->VerificaSelecao().isEmpty());
    EXPECT_EQ(variante->MenuIndex(), 10);
    variante->Execute();
    EXPECT_EQ(executada, QStringLiteral("actTVorbTesteAcaoVariante"));
}

TEST(GerarPrincActions, ABuilderRunsOnlyWhileItsClassIsRegistered) {
    const QString classe = QStringLiteral("TVorbTesteAcaoTardia");
    int chamadas = 0;
    Nutilform::RegistrarGerarPrincAction(
        classe, [&chamadas](TnActionList&, const TnExecutarAcao&, const TnPerModulos&) { ++chamadas; });
    TnActionList lista;
    Nutilform::GerarPrincActions(lista, {}, {TnPerModulos::ModuloVorb});
    EXPECT_EQ(chamadas, 0);

    ASSERT_TRUE(Nutilform::nRegisterClass<TVorbTesteAcaoTardia>(classe));
    Nutilform::GerarPrincActions(lista, {}, {TnPerModulos::ModuloVorb});
    EXPECT_EQ(chamadas, 1);

    Nutilform::nUnRegisterClass<TVorbTesteAcaoTardia>(classe);
    Nutilform::GerarPrincActions(lista, {}, {TnPerModulos::ModuloVorb});
    EXPECT_EQ(chamadas, 1);
    Nutilform::DesregistrarGerarPrincAction(classe.toLower());
    EXPECT_FALSE(Nutilform::TemGerarPrincAction(classe));
}

TEST(GetMenuAction, GivesTheMenuPathWithoutSortNumbersOrNothingForAMissingAction) {
    TnActionList& sistema = Nutilform::ActionListSistema();
    sistema.Clear();
    sistema.Criar()
        .SetName(QStringLiteral("actTVorbDMLctoFisEnt"))
        .SetCategory(QStringLiteral("20 Movimentos\\10 Entradas"))
        .SetCaption(QStringLiteral("Lançamentos de Entradas"));
    sistema.Criar()
        .SetName(QStringLiteral("actTVorbDPSemCategoria"))
        .SetCaption(QStringLiteral("Contabilização"));

    EXPECT_EQ(Trusksfuncoes_u::GetMenuAction(QStringLiteral("ACTTVORBDMLCTOFISENT")),
              QStringLiteral("Movimentos > Entradas > Lançamentos de Entradas"));
    EXPECT_EQ(Trusksfuncoes_u::GetMenuAction(QStringLiteral("actTVorbDPSemCategoria")),
              QStringLiteral("Contabilização"));
    EXPECT_EQ(Trusksfuncoes_u::GetCaptionAction(QStringLiteral("actTVorbDMLctoFisEnt")),
              QStringLiteral("Lançamentos de Entradas"));
    EXPECT_TRUE(Trusksfuncoes_u::GetMenuAction(QStringLiteral("actTDribDMOutraEmpPgto")).isEmpty());
    EXPECT_EQ(Trusksfuncoes_u::GetActionSistema(QStringLiteral("actTDribDMOutraEmpPgto")), nullptr);
    sistema.Clear();
}

}  // namespace
