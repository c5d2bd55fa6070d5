#include "framework/registers/SelecaoCadastros.h"

#include <QDate>
#include <memory>

#include "framework/process/TnControleMensagem.h"
#include "framework/runner/Nutilprojeto.h"
#include "testing/CadastroTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

using Nutilprojeto::SelecaoProjeto;

class SelecaoCadastros : public CadastroTeste {
  protected:
    static SelecaoProjeto selecao(int empresa, int estab, const QDate& inicio = QDate(2024, 3, 1)) {
        return SelecaoProjeto{empresa, estab, inicio, inicio.addMonths(1).addDays(-1)};
    }
};

// A new database lets the user in to register the first company, and a new company to register
// its first establishment; from then on only registered ones pass.
TEST_F(SelecaoCadastros, ACompanyAndEstablishmentMustBeRegisteredOnceThereAreAny) {
    EXPECT_EQ(vorb::registers::verificarSelecao(selecao(9, 9)), QString());
    inserirEmpresa(1, u"ALFA"_s);
    EXPECT_EQ(vorb::registers::verificarSelecao(selecao(1, 5)), QString());
    EXPECT_EQ(vorb::registers::verificarSelecao(selecao(9, 1)),
              u"A empresa 9 não está cadastrada: escolha uma empresa cadastrada."_s);

    inserirEstab(1, 1, u"MATRIZ"_s);
    EXPECT_EQ(vorb::registers::verificarSelecao(selecao(1, 1)), QString());
    EXPECT_EQ(vorb::registers::verificarSelecao(selecao(1, 5)),
              u"O estabelecimento 5 não está cadastrado na empresa 1 - ALFA: escolha um estabelecimento "
              "da empresa."_s);

    nDMConexao().ExecuteCommand(u"update ESTAB set DATAENCERATIV = :pData"_s, {QDate(2024, 2, 29)});
    EXPECT_EQ(vorb::registers::verificarSelecao(selecao(1, 1, QDate(2024, 2, 1))), QString());
    EXPECT_EQ(vorb::registers::verificarSelecao(selecao(1, 1)),
              u"O estabelecimento 1 da empresa 1 encerrou as atividades em 29/02/2024, antes do início "
              "do período: escolha outro estabelecimento ou período."_s);

    // The check is the one the project runner asks.
    const Erro erro = erroDe([] {
        Nutilprojeto::AplicarSelecao(SelecaoProjeto{9, 1, QDate(2024, 3, 1), QDate(2024, 3, 31)});
    });
    EXPECT_TRUE(erro.mensagem.contains(u"A empresa 9 não está cadastrada"_s)) << erro.mensagem.toStdString();
}

TEST_F(SelecaoCadastros, CompanyAndEstablishmentNodesOfTheMessageTreeCarryTheirNames) {
    inserirEmpresa(1, u"ALFA COMERCIO LTDA"_s);
    inserirEstab(1, 1, u"ALFA COMERCIO LTDA - MATRIZ"_s);
    inserirEstab(1, 2, u"ALFA COMERCIO LTDA - FILIAL"_s);
    nDMConexao().ExecuteCommand(u"update ESTAB set APELIDOESTAB = 'Filial Centro' where CODIGOESTAB = 2"_s);

    auto lista = std::make_shared<TnListaMensagemTree>();
    TnControleMensagem& controle = ControleMensagem();
    controle.SetFraListaMensagemTree(lista);
    controle.CriarNoEstab(1, 1);
    controle.CriarNoEstab(1, 2);
    controle.CriarNoEmpresa(3);
    controle.SetFraListaMensagemTree(nullptr);
    EXPECT_EQ(lista->Texto(),
              u"[EMPRESA] 0001 - ALFA COMERCIO LTDA\n"
              "  [EMPRESA] 0001 - ALFA COMERCIO LTDA - MATRIZ\n"
              "  [EMPRESA] 0002 - Filial Centro\n"
              "[EMPRESA] 0003\n"_s);
}

}  // namespace
