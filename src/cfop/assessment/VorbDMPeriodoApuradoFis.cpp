#include "cfop/assessment/VorbDMPeriodoApuradoFis.h"

#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"

VORB_REGISTRAR_CLASSE(TVorbDMPeriodoApuradoFis)
VORB_REGISTRAR_ACOES(TVorbDMPeriodoApuradoFis)

namespace {

using namespace vorb::assessment;

const RegistroDescricaoModulo descricao("TVorbDMPeriodoApuradoFis", [](DescricaoModulo& d) {
    d.Tabela(QStringLiteral("PERIODOAPURADOFIS"))
        .ChavePrimaria(QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;TIPOIMPOSTO;DATAINICIAL"))
        .OrderBy(
            QStringLiteral("ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.TIPOIMPOSTO, T_T.DATAINICIAL"))
        .Caption(QStringLiteral("Período Apurado"))
        .PodeAlterarChave(false);
    d.campoEmpresa();
    d.campoEstab();
    d.inteiroPequeno(QStringLiteral("TIPOIMPOSTO"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Tipo Imposto"));
    campoData(d, QStringLiteral("DATAINICIAL"), QStringLiteral("Data Inicial"));
    campoData(d, QStringLiteral("DATAFINAL"), QStringLiteral("Data Final"));
    d.inteiroPequeno(QStringLiteral("CODIGOUSUARIO")).Required(true).DisplayLabel(QStringLiteral("Usuário"));
    d.dataHora(QStringLiteral("DATAHORAUSUARIO")).Required(true).DisplayLabel(QStringLiteral("Data/Hora"));
    d.caractere(QStringLiteral("ATUALIZADO"), 1)
        .Required(true)
        .DisplayLabel(QStringLiteral("Atualizado"))
        .Hint(QStringLiteral("Informa SIM quando apuração do período está atualizada"))
        .NomesValores({QStringLiteral("Sim=1"), QStringLiteral("Não=0")})
        .DefaultExpression(QStringLiteral("'1'"));
    // The memory is written by the assessments themselves, never through an import.
    d.memo(QStringLiteral("MEMCALCULO"))
        .DisplayLabel(QStringLiteral("Memória de Cálculo"))
        .Hint(QStringLiteral("Armazena a memória dos procedimentos de cálculos realizados nas apurações"))
        .Importar(false);
});

}  // namespace
