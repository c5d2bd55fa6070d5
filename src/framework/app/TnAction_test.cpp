#include "framework/app/TnAction.h"

#include <gtest/gtest.h>

namespace {

TEST(TnActionList, FindActionIgnoresCaseFollowsRenamesAndKeepsTheFirstOfAName) {
    TnActionList lista;
    TnAction& entrada = lista.Criar().SetCaption(QStringLiteral("Entradas"));
    EXPECT_EQ(lista.FindAction(QString()), nullptr);  // unnamed actions are not indexed
    entrada.SetName(QStringLiteral("actTVorbDMLctoFisEnt"));
    TnAction& segunda = lista.Criar().SetName(QStringLiteral("ACTTVORBDMLCTOFISENT"));

    EXPECT_EQ(lista.FindAction(QStringLiteral("acttvorbdmlctofisent")), &entrada);
    EXPECT_EQ(lista.FindAction(QStringLiteral(" actTVorbDMLctoFisEnt ")), &entrada);
    EXPECT_EQ(lista.FindAction(QStringLiteral("actTVorbDMLctoFisSai")), nullptr);

    entrada.SetName(QStringLiteral("actTVorbDMLctoFisSai"));
    EXPECT_EQ(lista.FindAction(QStringLiteral("actTVorbDMLctoFisEnt")), &segunda);
    EXPECT_EQ(lista.FindAction(QStringLiteral("actTVorbDMLctoFisSai")), &entrada);
    // Taking the first name back puts the older action first again.
    entrada.SetName(QStringLiteral("actTVorbDMLctoFisEnt"));
    EXPECT_EQ(lista.FindAction(QStringLiteral("actTVorbDMLctoFisEnt")), &entrada);
    EXPECT_EQ(lista.Count(), 2);

    lista.Clear();
    EXPECT_EQ(lista.Count(), 0);
    EXPECT_EQ(lista.FindAction(QStringLiteral("actTVorbDMLctoFisEnt")), nullptr);
}

TEST(TnActionList, ATiedActionFollowsItsMastersRightsKey) {
    TnActionList lista;
    const TnExecutarAcao nenhum;
    TnAction& mestre = lista.CriarAction({QStringLiteral("TVorbDMTabelaRelacCFOP"), QString()}, nenhum);
    TnAction& detalhe = lista.CriarAction({QStringLiteral("TVorbDMTabelaRelacCFOPDet"), QString()}, nenhum);
    detalhe.SetHashMestre(TnActionList::GetHashComp().HashValue(QStringLiteral("actTVorbDMTabelaRelacCFOP")));
    TnAction& areaTrabalho =
        lista.CriarAction({QStringLiteral("TVorbDMTabelaRelacCFOPArea"), QString()}, nenhum)
            .SetAcaoMestre(QStringLiteral("ACTTVORBDMTABELARELACCFOP"));
    TnAction& orfao = lista.CriarAction({QStringLiteral("TVorbDMOrfao"), QString()}, nenhum)
                          .SetAcaoMestre(QStringLiteral("actTVorbDMAusente"));

    EXPECT_EQ(lista.NomeDireito(mestre), QStringLiteral("actTVorbDMTabelaRelacCFOP"));
    EXPECT_EQ(lista.NomeDireito(detalhe), QStringLiteral("actTVorbDMTabelaRelacCFOP"));
    EXPECT_EQ(lista.NomeDireito(areaTrabalho), QStringLiteral("actTVorbDMTabelaRelacCFOP"));
    // A master that is not in the list leaves the action its own key.
    EXPECT_EQ(lista.NomeDireito(orfao), QStringLiteral("actTVorbDMOrfao"));
    EXPECT_EQ(lista.FindActionHash(detalhe.HashMestre()), &mestre);
    EXPECT_NE(TnActionList::GetHashComp().HashValue(QStringLiteral("actTVorbDMTabelaRelacCFOP")),
              TnActionList::GetHashComp().HashValue(QStringLiteral("actTVorbDMTabelaRelacCFOPDet")));
}

TEST(TnAction, ClassActionCarriesNameHandlerAndSelectionAndRunsWithItselfAsSender) {
    TnActionList lista;
    TnAction* recebida = nullptr;
    TnAction& acao =
        lista.CriarAction({QStringLiteral("TVorbDMCFOP"), QStringLiteral("CodigoEmpresa;CodigoEstab")},
                          [&recebida](TnAction& sender) { recebida = &sender; });
    EXPECT_EQ(acao.Name(), QStringLiteral("actTVorbDMCFOP"));
    EXPECT_EQ(acao.VerificaSelecao(), QStringLiteral("CodigoEmpresa;CodigoEstab"));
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
