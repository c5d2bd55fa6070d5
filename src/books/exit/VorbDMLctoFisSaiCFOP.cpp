#include "books/exit/VorbDMLctoFisSaiCFOP.h"

#include "books/entry/VorbDMLctoFisEntCFOP.h"
#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/data/DescricaoModulo.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDMLctoFisSaiCFOP)
VORB_REGISTRAR_ACOES(TVorbDMLctoFisSaiCFOP)
VORB_REGISTRAR_CLASSE(TVorbDCLctoFisSaiCFOP)
VORB_REGISTRAR_ACOES(TVorbDCLctoFisSaiCFOP)

namespace {
const NomesLinhasCFOP& nomesSaida() {
    static const NomesLinhasCFOP nomes{
        .Tabela = u"LCTOFISSAICFOP"_s,
        .Chave = u"CHAVELCTOFISSAI"_s,
        .Caption = u"Saídas - Naturezas"_s,
        .Categoria = QString::fromUtf8("02 Movimentos\\20 Saídas"),
        .Cadastro = u"VorbDMLctoFisSaiCFOP"_s,
        .Consulta = u"VorbDCLctoFisSaiCFOP"_s,
        .ChavePrimaria = u"CODIGOEMPRESA;CHAVELCTOFISSAI;CODIGOCFOP;TIPOIMPOSTO;ALIQIMPOSTO"_s,
        .RotuloData = u"Data Saída"_s,
        .HintData = u"Informe a data de saída da NF"_s};
    return nomes;
}
QString selecao() {
    return u"CodigoEmpresa;CodigoEstab;DataLctoFis_MAIORIGUAL;DataLctoFis_MENORIGUAL"_s;
}

const RegistroDescricaoModulo descricaoLinhas("TVorbDMLctoFisSaiCFOP", [](DescricaoModulo& d) {
    DeclararLinhasCFOP(d, nomesSaida());
});
const RegistroDescricaoModulo descricaoConsulta("TVorbDCLctoFisSaiCFOP", [](DescricaoModulo& d) {
    DeclararConsultaLinhasCFOP(d, nomesSaida());
});

// The routines the web front end calls by name (POST /rotina/TVorbDMLctoFisSaiCFOP/<rotina>).
const RotinasWebLinhasCFOP rotinasSaida("TVorbDMLctoFisSaiCFOP", "LCTOFISSAI", "CHAVELCTOFISSAI",
                                        "DIGLCTOFISSAI", "_AChaveLctoFisSai");
}  // namespace

// Kept by the exit book; no menu entry of its own.
void TVorbDMLctoFisSaiCFOP::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                             const TnPerModulos& modulos, const TnClasseAcao& classe) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb)) return;
    lista.CriarAction(classe, onExecute)
        .SetCategory(nomesSaida().Categoria)
        .SetCaption(nomesSaida().Caption)
        .SetMenuIndex(2)
        .SetCriarMenu(false);
}

QString TVorbDMLctoFisSaiCFOP::PegarVerificaSelecao() {
    return selecao();
}

void TVorbDCLctoFisSaiCFOP::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                             const TnPerModulos& modulos, const TnClasseAcao& classe) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb)) return;
    lista.CriarAction(classe, onExecute)
        .SetCategory(QString::fromUtf8("02 Movimentos\\20 Saídas\\00 Consultas"))
        .SetCaption(nomesSaida().Caption)
        .SetMenuIndex(2)
        .SetControlaDireito(false)
        .SetCriarMenu(false);
}

QString TVorbDCLctoFisSaiCFOP::PegarVerificaSelecao() {
    return selecao();
}

void TVorbDMLctoFisSaiCFOP::nClientDataSetBeforePost(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforePost(dataSet);
    ZerarValoresVaziosLinhaCFOP(dataSet, ChavePrimaria());
}
