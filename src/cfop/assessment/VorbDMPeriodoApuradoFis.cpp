#include "cfop/assessment/VorbDMPeriodoApuradoFis.h"

#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDMPeriodoApuradoFis)
VORB_REGISTRAR_ACOES(TVorbDMPeriodoApuradoFis)

namespace {

using namespace vorb::assessment;

const RegistroDescricaoModulo descricao("TVorbDMPeriodoApuradoFis", [](DescricaoModulo& d) {
    d.Tabela(u"PERIODOAPURADOFIS"_s)
        .ChavePrimaria(u"CODIGOEMPRESA;CODIGOESTAB;TIPOIMPOSTO;DATAINICIAL"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.TIPOIMPOSTO, T_T.DATAINICIAL"_s)
        .Caption(u"Período Apurado"_s)
        .PodeAlterarChave(false);
    d.campoEmpresa();
    d.campoEstab();
    d.inteiroPequeno(u"TIPOIMPOSTO"_s).Required(true).DisplayLabel(u"Tipo Imposto"_s);
    campoData(d, u"DATAINICIAL"_s, u"Data Inicial"_s);
    campoData(d, u"DATAFINAL"_s, u"Data Final"_s);
    d.inteiroPequeno(u"CODIGOUSUARIO"_s).Required(true).DisplayLabel(u"Usuário"_s);
    d.dataHora(u"DATAHORAUSUARIO"_s).Required(true).DisplayLabel(u"Data/Hora"_s);
    d.caractere(u"ATUALIZADO"_s, 1)
        .Required(true)
        .DisplayLabel(u"Atualizado"_s)
        .Hint(u"Informa SIM quando apuração do período está atualizada"_s)
        .NomesValores({u"Sim=1"_s, u"Não=0"_s})
        .DefaultExpression(u"'1'"_s);
    // The memory is written by the assessments themselves, never through an import.
    d.memo(u"MEMCALCULO"_s)
        .DisplayLabel(u"Memória de Cálculo"_s)
        .Hint(u"Armazena a memória dos procedimentos de cálculos realizados nas apurações"_s)
        .Importar(false);
});

}  // namespace
