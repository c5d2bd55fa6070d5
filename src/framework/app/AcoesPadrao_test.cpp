#include "framework/app/AcoesPadrao.h"

#include <gtest/gtest.h>

#include <QHash>
#include <optional>

#include "framework/core/Errors.h"

namespace {

class AcoesPadrao : public testing::Test {
  protected:
    void SetUp() override {
        Nutilform::SetAbridorClasses([this](const PedidoAbrirClasse& pedido) { pedido_ = pedido; });
    }
    void TearDown() override { Nutilform::SetAbridorClasses({}); }

    static LeitorCampos linha() {
        return [](const QString& campo) {
            static const QHash<QString, QVariant> valores = {{QStringLiteral("CODIGOEMPRESA"), 7},
                                                             {QStringLiteral("CODIGOESTAB"), 2},
                                                             {QStringLiteral("CHAVELCTOFIS"), 1234}};
            return valores.value(campo);
        };
    }

    TnActionList lista_;
    std::optional<PedidoAbrirClasse> pedido_;
};

using Valores = QList<QPair<QString, QVariant>>;

TEST_F(AcoesPadrao, AProcessOpensWithTheRowsFieldsAsItsParameters) {
    auto& acao = lista_.Criar<TnActAbrirProcesso>();
    acao.SetName(QStringLiteral("nActAbrirProcessoAlterarCFOP"));
    TnOpcoesForm& opcoes = acao.FormOptions();
    opcoes.classe = QStringLiteral("TVorbDPActionAlterarCFOPEnt");
    opcoes.camposMestre = TnOpcoesForm::Campos(QStringLiteral("CODIGOEMPRESA; CODIGOESTAB;CHAVELCTOFIS;"));
    opcoes.camposDetalhe =
        TnOpcoesForm::Campos(QStringLiteral("PCODIGOEMPRESA;PCODIGOESTAB;PCHAVELCTOFISENT"));
    opcoes.mestre = linha();
    opcoes.largura = 1024;
    opcoes.altura = 680;

    EXPECT_TRUE(acao.Execute());
    ASSERT_TRUE(pedido_.has_value());
    EXPECT_EQ(pedido_->tipo, PedidoAbrirClasse::Tipo::Processo);
    EXPECT_EQ(pedido_->classe, QStringLiteral("TVorbDPActionAlterarCFOPEnt"));
    EXPECT_EQ(pedido_->valores, (Valores{{QStringLiteral("PCODIGOEMPRESA"), 7},
                                         {QStringLiteral("PCODIGOESTAB"), 2},
                                         {QStringLiteral("PCHAVELCTOFISENT"), 1234}}));
    EXPECT_FALSE(pedido_->executar);
    EXPECT_EQ(pedido_->largura, 1024);
    EXPECT_EQ(pedido_->acao, &acao);

    // "AbrirExecutar" runs the process at once; the execute action always does.
    opcoes.abrirExecutar = true;
    acao.ExecuteLocal();
    EXPECT_TRUE(pedido_->executar);
    auto& executar = lista_.Criar<TnActExecuteProcesso>();
    executar.FormOptions().classe = QStringLiteral("TVorbDPGerarTotalCFOP");
    executar.Execute();
    EXPECT_TRUE(pedido_->executar);
    EXPECT_TRUE(pedido_->valores.isEmpty());
}

TEST_F(AcoesPadrao, ARegisterOpensOnTheRowsKeyAndAHandlerRunsFirst) {
    auto& acao = lista_.Criar<TnActAbrirCadastro>();
    acao.FormOptions().classe = QStringLiteral("TVorbDMLctoFisEnt");
    acao.FormOptions().camposMestre = TnOpcoesForm::Campos(QStringLiteral("CODIGOEMPRESA;CHAVELCTOFIS"));
    acao.FormOptions().camposDetalhe = TnOpcoesForm::Campos(QStringLiteral("CODIGOEMPRESA;CHAVELCTOFISENT"));
    acao.FormOptions().mestre = linha();
    acao.FormOptions().modal = false;
    acao.Execute();
    ASSERT_TRUE(pedido_.has_value());
    EXPECT_EQ(pedido_->tipo, PedidoAbrirClasse::Tipo::Cadastro);
    EXPECT_EQ(pedido_->valores,
              (Valores{{QStringLiteral("CODIGOEMPRESA"), 7}, {QStringLiteral("CHAVELCTOFISENT"), 1234}}));
    EXPECT_FALSE(pedido_->modal);

    // A handler of its own replaces the opening, unless the opening is asked for after it.
    pedido_.reset();
    QStringList passos;
    acao.SetOnExecute([&passos](TnAction&) { passos.append(QStringLiteral("handler")); });
    acao.Execute();
    EXPECT_FALSE(pedido_.has_value());
    acao.FormOptions().executarDepoisAction = true;
    acao.Execute();
    EXPECT_EQ(passos.size(), 2);
    EXPECT_TRUE(pedido_.has_value());
}

TEST_F(AcoesPadrao, DeclarationsThatCannotOpenAreRefused) {
    auto& acao = lista_.Criar<TnActAbrirProcesso>();
    acao.SetName(QStringLiteral("nActDuplicarCFOP"));
    EXPECT_THROW(acao.ExecuteLocal(), EnError);  // no class

    acao.FormOptions().classe = QStringLiteral("TVorbDPDuplicarCodigoCFOP");
    acao.FormOptions().camposMestre = {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB")};
    acao.FormOptions().camposDetalhe = {QStringLiteral("pCodigoEmpresa")};
    acao.FormOptions().mestre = linha();
    EXPECT_THROW(acao.ExecuteLocal(), EnError);  // lists that do not pair

    acao.FormOptions().camposDetalhe.clear();
    acao.FormOptions().mestre = nullptr;
    EXPECT_THROW(acao.ExecuteLocal(), EnError);  // fields but no row

    acao.FormOptions().mestre = linha();
    Nutilform::SetAbridorClasses({});
    try {
        acao.ExecuteLocal();
        FAIL() << "opened without an opener";
    } catch (const EnError& erro) {
        EXPECT_TRUE(erro.message().contains(QStringLiteral("TVorbDPDuplicarCodigoCFOP")));
    }
    EXPECT_FALSE(pedido_.has_value());
}

}  // namespace
