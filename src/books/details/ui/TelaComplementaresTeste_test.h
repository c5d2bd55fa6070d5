#pragma once

// The register screen of either book's complementary lines, as a person uses it: the fixture and
// the checks both books' screen tests share.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QToolButton>
#include <memory>

#include "books/details/ui/VorbFMLctoFisCompl.h"
#include "books/entry/LctoFisTeste_test.h"
#include "framework/data/Nutilform.h"
#include "framework/ui/AjudaTestesTela.h"
#include "framework/ui/CampoEditor.h"
#include "framework/ui/TnFrmCad.h"
#include "framework/ui/TnFrmCons.h"
#include "testing/RespostasDialogo.h"

template <class Modulo>
class TelaComplementaresTeste : public LctoFisTeste {
  protected:
    static constexpr qint64 chave = 60;
    const QDate data{2024, 3, 10};

    void TearDown() override {
        if (modulo_) soltar(*modulo_);
        tela_.reset();
        Nutilform::DestruirTodosDM();
        LctoFisTeste::TearDown();
    }

    // What the book's screen hooks into the lines.
    virtual void preparar(Modulo& m, TnFrmCad& tela) { vorb::complementary_screen::Preparar(m, tela); }
    virtual void soltar(Modulo& m) { vorb::complementary_screen::Soltar(m); }

    // The lines `classe` of document `chave`, whose CFOP is `cfop`, on their register screen.
    TnFrmCad& abrir(const QString& classe, int cfop) {
        auto& m = abrirDetalheEnt<Modulo>(classe, chave, data, {cfop});
        m.CarregarNF(chave);
        modulo_ = &m;
        cfop_ = cfop;
        tela_ = std::make_unique<TnFrmCadGrid>(m);
        preparar(m, *tela_);
        tela_->resize(900, 600);
        tela_->show();
        QApplication::processEvents();
        return *tela_;
    }
    TnClientDataSet& cds() const { return modulo_->nClientDataSet(); }
    double valor(const char* campo) const { return cds().FieldByName(QLatin1String(campo)).AsFloat(); }
    // A new line of that operation with its base typed.
    void novaLinha(TnFrmCad& tela, qint64 operacao, double base) {
        ASSERT_TRUE(tela.Inserir());
        cds().FieldByName(u"SEQ").SetAsInteger(1);
        cds().FieldByName(u"CODIGOOPERACAOFIS").SetAsLargeInt(operacao);
        cds().FieldByName(u"CODIGOCFOP").SetAsInteger(cfop_);
        cds().FieldByName(u"ALIQIMPOSTO").SetAsFloat(12);
        cds().FieldByName(u"BASECALCULOCOMPL").SetAsFloat(base);
        cds().FieldByName(u"ALIQCOMPL").SetAsFloat(0);
        cds().FieldByName(u"VALORCOMPL").SetAsFloat(0);
    }
    static QToolButton* botaoDo(TnFrmCad& tela, const char* campo) {
        CampoEditor* editor = tela.Editor(QLatin1String(campo));
        return editor ? editor->botao() : nullptr;
    }
    static void fotografar(QWidget& janela, const QString& nome) {
        const QString pasta = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
        ASSERT_TRUE(QDir().mkpath(pasta));
        EXPECT_TRUE(janela.grab().save(pasta + u'/' + nome));
    }

    // The rate's button of a new line of base 1,000.00 picks a row of the ICMS rates register, 18 %
    // with half of the base reduced: the base loses the reduction, the rate and the value follow;
    // cancelled, nothing changes. The register's screen is saved as `imagem`.
    void conferirBotaoAliquota(TnFrmCad& tela, qint64 operacao, const QString& imagem) {
        nDMConexao().ExecuteCommand(QStringLiteral(
            "insert into ALIQUOTAICMS (CODIGOALIQICMS, DESCRALIQICMS, ALIQICMS, PERCREDUCAOICMS, "
            "DESTINODIFERENCA) values (1, 'Metade', 18, 50, 1)"));
        ASSERT_NO_FATAL_FAILURE(novaLinha(tela, operacao, 1000));
        QToolButton* botao = botaoDo(tela, "ALIQCOMPL");
        ASSERT_NE(botao, nullptr);
        EXPECT_FALSE(botao->isHidden());
        bool abriu = false;
        vorb::screen_tests::aoAbrirModal([&](QWidget& dialogo) {
            abriu = vorb::screen_tests::filhoDaClasse<TnFrmConsGrid>(dialogo) != nullptr;
            fotografar(dialogo, imagem);
            if (auto* janela = qobject_cast<QDialog*>(&dialogo)) janela->accept();
        });
        botao->click();
        EXPECT_TRUE(abriu);
        EXPECT_DOUBLE_EQ(valor("BASECALCULOCOMPL"), 500);
        EXPECT_DOUBLE_EQ(valor("ALIQCOMPL"), 18);
        EXPECT_DOUBLE_EQ(valor("VALORCOMPL"), 90);

        vorb::screen_tests::aoAbrirModal([](QWidget& dialogo) { dialogo.close(); });
        botao->click();
        EXPECT_DOUBLE_EQ(valor("BASECALCULOCOMPL"), 500);
        EXPECT_DOUBLE_EQ(valor("ALIQCOMPL"), 18);
        EXPECT_DOUBLE_EQ(valor("VALORCOMPL"), 90);
        tela.Cancelar();
    }

    // The products the lookup of a new line offers, in their order; the first is taken. The lookup
    // is saved as `imagem`, when named.
    QList<qint64> produtosOferecidos(TnFrmCad& tela, qint64 operacao, const QString& imagem = {}) {
        QList<qint64> oferecidos;
        novaLinha(tela, operacao, 1000);
        CampoEditor* editor = tela.Editor(QStringLiteral("CODIGOPRODUTO"));
        if (!editor || !editor->aoPesquisar) {
            ADD_FAILURE() << "the product has no lookup";
            return oferecidos;
        }
        vorb::screen_tests::aoAbrirModal([&](QWidget& dialogo) {
            if (auto* consulta = vorb::screen_tests::filhoDaClasse<TnFrmConsGrid>(dialogo)) {
                TnClientDataSet& linhas = consulta->Modulo().nClientDataSet();
                for (linhas.First(); !linhas.Eof(); linhas.Next())
                    oferecidos << linhas.FieldByName(u"CODIGOPRODUTO").AsLargeInt();
                linhas.First();
                if (!imagem.isEmpty()) fotografar(dialogo, imagem);
            }
            if (auto* janela = qobject_cast<QDialog*>(&dialogo)) janela->accept();
        });
        editor->aoPesquisar();
        return oferecidos;
    }

    RespostasDialogo respostas_;
    Modulo* modulo_ = nullptr;
    int cfop_ = 0;
    std::unique_ptr<TnFrmCad> tela_;
};
