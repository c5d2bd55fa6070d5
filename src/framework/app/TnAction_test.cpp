#include "framework/app/TnAction.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TnActionList, FindActionIgnoresCaseFollowsRenamesAndKeepsTheFirstOfAName) {
    TnActionList lista;
    TnAction& entrada = lista.Criar().SetCaption(u"Entradas"_s);
    EXPECT_EQ(lista.FindAction(QString()), nullptr);  // unnamed actions are not indexed
    entrada.SetName(u"actTVorbDMLctoFisEnt"_s);
    TnAction& segunda = lista.Criar().SetName(u"ACTTVORBDMLCTOFISENT"_s);

    EXPECT_EQ(lista.FindAction(u"acttvorbdmlctofisent"_s), &entrada);
    EXPECT_EQ(lista.FindAction(u" actTVorbDMLctoFisEnt "_s), &entrada);
    EXPECT_EQ(lista.FindAction(u"actTVorbDMLctoFisSai"_s), nullptr);

    entrada.SetName(u"actTVorbDMLctoFisSai"_s);
    EXPECT_EQ(lista.FindAction(u"actTVorbDMLctoFisEnt"_s), &segunda);
    EXPECT_EQ(lista.FindAction(u"actTVorbDMLctoFisSai"_s), &entrada);
    // Taking the first name back puts the older action first again.
    entrada.SetName(u"actTVorbDMLctoFisEnt"_s);
    EXPECT_EQ(lista.FindAction(u"actTVorbDMLctoFisEnt"_s), &entrada);
    EXPECT_EQ(lista.Count(), 2);

    lista.Clear();
    EXPECT_EQ(lista.Count(), 0);
    EXPECT_EQ(lista.FindAction(u"actTVorbDMLctoFisEnt"_s), nullptr);
}

TEST(TnActionList, ATiedActionFollowsItsMastersRightsKey) {
    TnActionList lista;
    const TnExecutarAcao nenhum;
    TnAction& mestre = lista.CriarAction({u"TVorbDMTabelaRelacCFOP"_s, QString()}, nenhum);
    TnAction& detalhe = lista.CriarAction({u"TVorbDMTabelaRelacCFOPDet"_s, QString()}, nenhum);
    detalhe.SetHashMestre(TnActionList::GetHashComp().HashValue(u"actTVorbDMTabelaRelacCFOP"_s));
    TnAction& areaTrabalho = lista.CriarAction({u"TVorbDMTabelaRelacCFOPArea"_s, QString()}, nenhum)
                                 .SetAcaoMestre(u"ACTTVORBDMTABELARELACCFOP"_s);
    TnAction& orfao =
        lista.CriarAction({u"TVorbDMOrfao"_s, QString()}, nenhum).SetAcaoMestre(u"actTVorbDMAusente"_s);

    EXPECT_EQ(lista.NomeDireito(mestre), u"actTVorbDMTabelaRelacCFOP"_s);
    EXPECT_EQ(lista.NomeDireito(detalhe), u"actTVorbDMTabelaRelacCFOP"_s);
    EXPECT_EQ(lista.NomeDireito(areaTrabalho), u"actTVorbDMTabelaRelacCFOP"_s);
    // A master that is not in the list leaves the action its own key.
    EXPECT_EQ(lista.NomeDireito(orfao), u"actTVorbDMOrfao"_s);
    EXPECT_EQ(lista.FindActionHash(detalhe.HashMestre()), &mestre);
    EXPECT_NE(TnActionList::GetHashComp().HashValue(u"actTVorbDMTabelaRelacCFOP"_s),
              TnActionList::GetHashComp().HashValue(u"actTVorbDMTabelaRelacCFOPDet"_s));
}

TEST(TnAction, ClassActionCarriesNameHandlerAndSelectionAndRunsWithItselfAsSender) {
    TnActionList lista;
    TnAction* recebida = nullptr;
    TnAction& acao = lista.CriarAction({u"TVorbDMCFOP"_s, u"CodigoEmpresa;CodigoEstab"_s},
                                       [&recebida](TnAction& sender) { recebida = &sender; });
    EXPECT_EQ(acao.Name(), u"actTVorbDMCFOP"_s);
    EXPECT_EQ(acao.VerificaSelecao(), u"CodigoEmpresa;CodigoEstab"_s);
    // Defaults builders rely on when they leave a setting alone.
    EXPECT_TRUE(acao.CriarMenu());
    EXPECT_TRUE(acao.ControlaDireito());
    EXPECT_FALSE(acao.CriarHTTP());
    EXPECT_EQ(acao.MenuIndex(), -1);
    EXPECT_EQ(acao.ImageIndex(), -1);

    EXPECT_TRUE(acao.Execute());
    EXPECT_EQ(recebida, &acao);
    EXPECT_FALSE(lista.Criar().Execute());  // no handler: nothing runs
}

TEST(TnAction, NumericShortcutsBecomeKeyTexts) {
    struct Caso {
        int codigo;
        const char* texto;
    };
    const Caso casos[] = {
        {16453, "Ctrl+E"},  // 0x4000 | 'E'
        {16457, "Ctrl+I"},  //
        {0x6000 | 0x7B, "Ctrl+Shift+F12"},
        {0x4000 | 0x0D, "Ctrl+Return"},
        {0x8000 | '1', "Alt+1"},
        {0x75, "F6"},
        {0, ""},
        {0x4000 | 0xFF, ""},  // a key without a name gives no shortcut
    };
    TnActionList lista;
    TnAction& acao = lista.Criar();
    for (const Caso& caso : casos) {
        acao.SetShortCut(caso.codigo);
        EXPECT_EQ(acao.ShortCut(), QString::fromLatin1(caso.texto)) << caso.codigo;
    }
}

}  // namespace
