#include "framework/app/ControleUsuario.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QTemporaryDir>

#include "framework/app/DireitoUsuario.h"
#include "framework/core/Errors.h"
#include "framework/core/Pastas.h"
#include "framework/core/Session.h"
#include "framework/core/TnConfig.h"
#include "framework/db/TnDMConexao.h"
#include "testing/TestDatabase.h"

using namespace Qt::StringLiterals;

namespace {

using Ndmcontroleusuario_u::ControleUsuario;
using Ndmdireitousuario_u::nDMDireitoUsuario;

QDate dia(int d, int m) {
    return QDate(2024, m, d);
}

// User 2 logged in with the rights control on; company 1, establishment 1 open for fiscal
// documents in January 2024 and for accounting from February on.
class Limites : public TestDatabase {
  protected:
    void SetUp() override {
        TestDatabase::SetUp();
        ASSERT_TRUE(pasta_.isValid());
        Nutil::setFolderRoot(pasta_.path());
        TnConfig::reload();
        TnConfig::setValue(TnDMDireitoUsuario::SwitchControle, true);
        for (const auto& [codigo, administrador] : {std::pair{1, true}, std::pair{2, false}})
            nDMConexao().ExecuteCommand(
                u"insert into USUARIO (CODIGOUSUARIO, NOMEUSUARIO, HASHSENHA, ADMINISTRADOR, ATIVO) "
                "values (:pCodigo, :pNome, 'x', :pAdministrador, '1')"_s,
                {codigo, u"u%1"_s.arg(codigo), administrador});
        nDMDireitoUsuario().Recarregar();
        Nutil::setUsuarioLogado(2, u"u2"_s);
        ControleUsuario().SetLeitorLimites([this](TipoLimiteUsuario tipo, int usuario, int empresa,
                                                  int estab) -> std::optional<PeriodoLimiteUsuario> {
            ++leituras_;
            if (empresa != 1 || estab != 1) return std::nullopt;
            if (tipo == TipoLimiteUsuario::LctoFis) return PeriodoLimiteUsuario{dia(1, 1), dia(31, 1)};
            if (tipo == TipoLimiteUsuario::Ctb && usuario == 2)
                return PeriodoLimiteUsuario{dia(1, 2), QDate()};
            return std::nullopt;
        });
    }
    void TearDown() override {
        ControleUsuario().SetLeitorLimites({});
        Nutil::setUsuarioLogado(0, QString());
        nDMDireitoUsuario().Recarregar();
        TnConfig::reload();
        Nutil::setFolderRoot(QString());
        TestDatabase::TearDown();
    }

    static QString fiscal(const QDate& inicial, const QDate& final, int estab = 1) {
        return ControleUsuario().VerificarLimiteUsuarioLctoFis(1, estab, inicial, final);
    }

    QTemporaryDir pasta_;
    int leituras_ = 0;
};

TEST_F(Limites, ALimitedUserWritesOnlyInsideTheEstablishmentsPeriod) {
    struct Caso {
        QDate inicial;
        QDate final;
        bool recusa;
    };
    const Caso casos[] = {
        {dia(1, 1), dia(31, 1), false},
        {dia(15, 1), dia(15, 1), false},
        {dia(31, 12).addYears(-1), dia(5, 1), true},
        {dia(20, 1), dia(1, 2), true},
        {dia(1, 2), dia(1, 2), true},
        {QDate(), dia(10, 1), false},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(!fiscal(caso.inicial, caso.final).isEmpty(), caso.recusa)
            << caso.inicial.toString().toStdString() << " " << caso.final.toString().toStdString();

    EXPECT_EQ(fiscal(dia(1, 2), dia(1, 2)),
              u"A data 01/02/2024 está fora do período liberado ao usuário para lançamentos fiscais "
              "na empresa 1, filial 1 (de 01/01/2024 a 31/01/2024)."_s);
    EXPECT_TRUE(fiscal(dia(1, 2), dia(1, 2), 2).isEmpty());  // establishment without a limit
    EXPECT_THROW(ControleUsuario().ChecarLimiteUsuarioLctoFis(1, 1, dia(1, 2), dia(29, 2)), EnError);
    EXPECT_NO_THROW(ControleUsuario().ChecarLimiteUsuarioLctoFis(1, 1, dia(2, 1), dia(3, 1)));
    EXPECT_TRUE(ControleUsuario().VerificarLimiteUsuarioDuplicata(1, 1, dia(1, 2), dia(1, 2)).isEmpty());
}

TEST_F(Limites, TheRightToWorkOutsideThePeriodTheAdministratorAndTheControlSwitchFreeTheUser) {
    nDMDireitoUsuario().GravarDireito(2, u"DireitoLctoFis"_s, TnDMDireitoUsuario::Concedido);
    EXPECT_TRUE(fiscal(dia(1, 2), dia(1, 2)).isEmpty());
    // ... unless the caller applies the limit whatever the right.
    EXPECT_FALSE(ControleUsuario().VerificarLimiteUsuarioLctoFis(1, 1, dia(1, 2), dia(1, 2), true).isEmpty());
    // The fiscal right does not free from the accounting module's limit.
    EXPECT_FALSE(ControleUsuario().VerificarLimiteUsuarioCtb(1, 1, dia(31, 1), dia(31, 1)).isEmpty());

    nDMDireitoUsuario().GravarDireito(2, u"DireitoLctoFis"_s, TnDMDireitoUsuario::Negado);
    Nutil::setUsuarioLogado(1, u"u1"_s);
    EXPECT_TRUE(fiscal(dia(1, 2), dia(1, 2)).isEmpty());
    EXPECT_TRUE(ControleUsuario().VerificarLimiteUsuarioCtb(1, 1, dia(31, 1), dia(31, 1), true).isEmpty());

    Nutil::setUsuarioLogado(2, u"u2"_s);
    TnConfig::setValue(TnDMDireitoUsuario::SwitchControle, false);
    EXPECT_TRUE(fiscal(dia(1, 2), dia(1, 2)).isEmpty());
}

TEST_F(Limites, RowChecksReadCompanyEstablishmentAndDateFromTheRow) {
    QHash<QString, QVariant> linha = {
        {u"CODIGOEMPRESA"_s, 1}, {u"CODIGOESTAB"_s, 1}, {u"DataLctoFis"_s, dia(10, 2)}};
    const LeitorCampos campos = [&linha](const QString& campo) { return linha.value(campo); };
    TnDMControleUsuario& controle = ControleUsuario();

    EXPECT_FALSE(controle.ValidarAcaoUsuarioFis(campos, false, u"DataLctoFis"_s).isEmpty());
    EXPECT_THROW(controle.ValidarAcaoUsuarioFis(campos, true, u"DataLctoFis"_s), EnError);
    EXPECT_TRUE(controle.ValidarAcaoUsuarioFis(campos, true, u"DataLctoFis"_s, 2).isEmpty());
    // The accounting limit starts in February: the row is inside it.
    EXPECT_TRUE(controle.ValidarAcaoUsuarioContabil(campos, u"DataLctoFis"_s).isEmpty());

    linha[u"DataLctoFis"_s] = dia(31, 1);
    EXPECT_TRUE(controle.ValidarAcaoUsuarioFis(campos, true, u"DataLctoFis"_s).isEmpty());
    const QString contabil = controle.ValidarAcaoUsuarioContabil(campos, u"DataLctoFis"_s);
    EXPECT_EQ(contabil,
              u"A data 31/01/2024 está fora do período liberado ao usuário para lançamentos "
              "contábeis na empresa 1, filial 1 (a partir de 01/02/2024)."_s);

    linha.remove(u"DataLctoFis"_s);  // a row without a date is not checked
    EXPECT_TRUE(controle.ValidarAcaoUsuarioFis(campos, true, u"DataLctoFis"_s).isEmpty());
}

TEST_F(Limites, PeriodsAreReadOnceUntilTheDatesAreCleared) {
    fiscal(dia(1, 2), dia(1, 2));
    fiscal(dia(2, 2), dia(2, 2));
    EXPECT_EQ(leituras_, 1);
    ControleUsuario().LimparDatas();
    fiscal(dia(1, 2), dia(1, 2));
    EXPECT_EQ(leituras_, 2);
}

}  // namespace
