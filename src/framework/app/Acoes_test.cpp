#include "framework/app/Acoes.h"

#include <gtest/gtest.h>

#include "framework/app/RegistroClasses.h"

using namespace Qt::StringLiterals;

// A register offered to this program and to the SPED-files module, each in its own menu tree.
class TVorbTesteAcaoCadastro : public TnObjetoRegistrado {
  public:
    static QString PegarVerificaSelecao() { return u"CodigoEmpresa;CodigoEstab"_s; }
    static void GerarPrincAction(TnActionList& _AActionList, const TnExecutarAcao& _AOnExecute,
                                 const TnPerModulos& _AModulos, const TnClasseAcao& _AClasse) {
        if (_AModulos.Sobrepoe({TnPerModulos::ModuloVorb}))
            _AActionList.CriarAction(_AClasse, _AOnExecute)
                .SetCategory(u"20 Movimentos\\10 Entradas"_s)
                .SetCaption(u"Cadastro de Teste"_s)
                .SetMenuIndex(10);
        if (_AModulos.Sobrepoe({TnPerModulos::ModuloTolm}))
            _AActionList.CriarAction(_AClasse, _AOnExecute)
                .SetCategory(u"1 Cadastros\\40 SINTEGRA"_s)
                .SetCaption(u"Cadastro de Teste"_s);
        if (_AModulos.Sobrepoe({TnPerModulos::ModuloHask, TnPerModulos::ModuloYumt}))
            _AActionList.CriarAction(_AClasse, _AOnExecute).SetCaption(u"Cadastro de Teste"_s);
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
        if (lista.Action(i).Name().startsWith(u"actTVorbTesteAcao"_s))
            result.append(lista.Action(i).Name() + u'|' + lista.Action(i).Category());
    return result;
}

TEST(GerarPrincActions, EachClassBuildsOnlyForTheMembersThatMeetTheSetGiven) {
    struct Caso {
        TnPerModulos modulos;
        QStringList acoes;
    };
    const QString cadastro = u"actTVorbTesteAcaoCadastro|"_s;
    const QString variante = u"actTVorbTesteAcaoVariante|"_s;
    const QString vorb = u"20 Movimentos\\10 Entradas"_s;
    const QString tolm = u"1 Cadastros\\40 SINTEGRA"_s;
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

    TnAction* cadastro = lista.FindAction(u"actTVorbTesteAcaoCadastro"_s);
    TnAction* variante = lista.FindAction(u"actTVorbTesteAcaoVariante"_s);
    ASSERT_NE(cadastro, nullptr);
    ASSERT_NE(variante, nullptr);
    EXPECT_EQ(cadastro->VerificaSelecao(), u"CodigoEmpresa;CodigoEstab"_s);
    EXPECT_TRUE(variante->VerificaSelecao().isEmpty());
    EXPECT_EQ(variante->MenuIndex(), 10);
    variante->Execute();
    EXPECT_EQ(executada, u"actTVorbTesteAcaoVariante"_s);
}

TEST(GerarPrincActions, ABuilderRunsOnlyWhileItsClassIsRegistered) {
    const QString classe = u"TVorbTesteAcaoTardia"_s;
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
        .SetName(u"actTVorbDMLctoFisEnt"_s)
        .SetCategory(u"20 Movimentos\\10 Entradas"_s)
        .SetCaption(u"Lançamentos de Entradas"_s);
    sistema.Criar().SetName(u"actTVorbDPSemCategoria"_s).SetCaption(u"Contabilização"_s);

    EXPECT_EQ(Trusksfuncoes_u::GetMenuAction(u"ACTTVORBDMLCTOFISENT"_s),
              u"Movimentos > Entradas > Lançamentos de Entradas"_s);
    EXPECT_EQ(Trusksfuncoes_u::GetMenuAction(u"actTVorbDPSemCategoria"_s), u"Contabilização"_s);
    EXPECT_EQ(Trusksfuncoes_u::GetCaptionAction(u"actTVorbDMLctoFisEnt"_s), u"Lançamentos de Entradas"_s);
    EXPECT_TRUE(Trusksfuncoes_u::GetMenuAction(u"actTDribDMOutraEmpPgto"_s).isEmpty());
    EXPECT_EQ(Trusksfuncoes_u::GetActionSistema(u"actTDribDMOutraEmpPgto"_s), nullptr);
    sistema.Clear();
}

}  // namespace
