#include "framework/app/AcoesPadrao.h"

#include <gtest/gtest.h>

#include <QHash>
#include <optional>

#include "framework/core/Errors.h"

using namespace Qt::StringLiterals;

namespace {

class AcoesPadrao : public testing::Test {
  protected:
    void SetUp() override {
        Nutilform::SetAbridorClasses([this](const PedidoAbrirClasse& pedido) { pedido_ = pedido; });
    }
    void TearDown() override { Nutilform::SetAbridorClasses({}); }

    static LeitorCampos linha() {
        return [](const QString& campo) {
            static const QHash<QString, QVariant> valores = {
                {u"CODIGOEMPRESA"_s, 7}, {u"CODIGOESTAB"_s, 2}, {u"CHAVELCTOFIS"_s, 1234}};
            return valores.value(campo);
        };
    }

    TnActionList lista_;
    std::optional<PedidoAbrirClasse> pedido_;
};

using Valores = QList<QPair<QString, QVariant>>;

TEST_F(AcoesPadrao, AProcessOpensWithTheRowsFieldsAsItsParameters) {
    auto& acao = lista_.Criar<TnActAbrirProcesso>();
    acao.SetName(u"nActAbrirProcessoAlterarCFOP"_s);
    TnOpcoesForm& opcoes = acao.FormOptions();
    opcoes.classe = u"TVorbDPActionAlterarCFOPEnt"_s;
    opcoes.camposMestre = TnOpcoesForm::Campos(u"CODIGOEMPRESA; CODIGOESTAB;CHAVELCTOFIS;"_s);
    opcoes.camposDetalhe = TnOpcoesForm::Campos(u"PCODIGOEMPRESA;PCODIGOESTAB;PCHAVELCTOFISENT"_s);
    opcoes.mestre = linha();
    opcoes.largura = 1024;
    opcoes.altura = 680;

    EXPECT_TRUE(acao.Execute());
    ASSERT_TRUE(pedido_.has_value());
    EXPECT_EQ(pedido_->tipo, PedidoAbrirClasse::Tipo::Processo);
    EXPECT_EQ(pedido_->classe, u"TVorbDPActionAlterarCFOPEnt"_s);
    EXPECT_EQ(pedido_->valores,
              (Valores{{u"PCODIGOEMPRESA"_s, 7}, {u"PCODIGOESTAB"_s, 2}, {u"PCHAVELCTOFISENT"_s, 1234}}));
    EXPECT_FALSE(pedido_->executar);
    EXPECT_EQ(pedido_->largura, 1024);
    EXPECT_EQ(pedido_->acao, &acao);

    // "AbrirExecutar" runs the process at once; the execute action always does.
    opcoes.abrirExecutar = true;
    acao.ExecuteLocal();
    EXPECT_TRUE(pedido_->executar);
    auto& executar = lista_.Criar<TnActExecuteProcesso>();
    executar.FormOptions().classe = u"TVorbDPGerarTotalCFOP"_s;
    executar.Execute();
    EXPECT_TRUE(pedido_->executar);
    EXPECT_TRUE(pedido_->valores.isEmpty());
}

TEST_F(AcoesPadrao, ARegisterOpensOnTheRowsKeyAndAHandlerRunsFirst) {
    auto& acao = lista_.Criar<TnActAbrirCadastro>();
    acao.FormOptions().classe = u"TVorbDMLctoFisEnt"_s;
    acao.FormOptions().camposMestre = TnOpcoesForm::Campos(u"CODIGOEMPRESA;CHAVELCTOFIS"_s);
    acao.FormOptions().camposDetalhe = TnOpcoesForm::Campos(u"CODIGOEMPRESA;CHAVELCTOFISENT"_s);
    acao.FormOptions().mestre = linha();
    acao.FormOptions().modal = false;
    acao.Execute();
    ASSERT_TRUE(pedido_.has_value());
    EXPECT_EQ(pedido_->tipo, PedidoAbrirClasse::Tipo::Cadastro);
    EXPECT_EQ(pedido_->valores, (Valores{{u"CODIGOEMPRESA"_s, 7}, {u"CHAVELCTOFISENT"_s, 1234}}));
    EXPECT_FALSE(pedido_->modal);

    // A handler of its own replaces the opening, unless the opening is asked for after it.
    pedido_.reset();
    QStringList passos;
    acao.SetOnExecute([&passos](TnAction&) { passos.append(u"handler"_s); });
    acao.Execute();
    EXPECT_FALSE(pedido_.has_value());
    acao.FormOptions().executarDepoisAction = true;
    acao.Execute();
    EXPECT_EQ(passos.size(), 2);
    EXPECT_TRUE(pedido_.has_value());
}

TEST_F(AcoesPadrao, DeclarationsThatCannotOpenAreRefused) {
    auto& acao = lista_.Criar<TnActAbrirProcesso>();
    acao.SetName(u"nActDuplicarCFOP"_s);
    EXPECT_THROW(acao.ExecuteLocal(), EnError);  // no class

    acao.FormOptions().classe = u"TVorbDPDuplicarCodigoCFOP"_s;
    acao.FormOptions().camposMestre = {u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s};
    acao.FormOptions().camposDetalhe = {u"pCodigoEmpresa"_s};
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
        EXPECT_TRUE(erro.message().contains(u"TVorbDPDuplicarCodigoCFOP"_s));
    }
    EXPECT_FALSE(pedido_.has_value());
}

}  // namespace
