#include "framework/registers/HaskDMEmpresa.h"

#include <QDateTime>

#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/registers/RegrasCadastro.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(THaskDMEmpresa)
VORB_REGISTRAR_ACOES(THaskDMEmpresa)

void DeclararHaskDMEmpresa(DescricaoModulo& d) {
    d.Tabela(u"EMPRESA"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOEMPRESA"_s)
        .Caption(u"Empresas"_s)
        .CadCons(u"HaskDCEmpresa"_s)
        .PodeAlterarChave(false);
    d.inteiroPequeno(u"CODIGOEMPRESA"_s)
        .Required(true)
        .DisplayLabel(u"Código"_s)
        .Hint(u"Informe o código da empresa; vazio, o próximo código livre"_s)
        .MinValue(1)
        .MaxValue(9999)
        .MaxLength(4)
        .Colunas(1);
    d.texto(u"NOMEEMPRESA"_s, 100)
        .Required(true)
        .DisplayLabel(u"Razão social"_s)
        .Hint(u"Informe a razão social da empresa"_s)
        .Colunas(8);
    d.texto(u"APELIDOEMPRESA"_s, 40)
        .DisplayLabel(u"Apelido"_s)
        .Hint(u"Informe um nome curto para a empresa"_s)
        .Colunas(4);
    d.inteiroPequeno(u"TIPOINSCR"_s)
        .Required(true)
        .DisplayLabel(u"Tipo de inscrição"_s)
        .NomesValores({u"CPF=1"_s, u"CNPJ=2"_s})
        .DefaultExpression(u"2"_s)
        .OnChange(u"nClientDataSetTIPOINSCRChange"_s)
        .Colunas(2);
    d.texto(u"INSCRFEDERAL"_s, 18)
        .DisplayLabel(u"CNPJ/CPF"_s)
        .Hint(u"Informe o CNPJ da empresa (ou o CPF, para pessoa física)"_s)
        .ExpressaoMask(u"CASE(TIPOINSCR, [1, 2], [\"999.999.999-99\", \"AA.AAA.AAA/AAAA-99\"])"_s)
        .OnSetText(u"nClientDataSetINSCRFEDERALSetText"_s)
        .Colunas(3);
    d.dataHora(u"DATACADASTRO"_s).DisplayLabel(u"Data de cadastro"_s).ReadOnly(true).Colunas(3);
}

namespace {
const RegistroDescricaoModulo descricao("THaskDMEmpresa", DeclararHaskDMEmpresa);
}  // namespace

void THaskDMEmpresa::DataModuleCreate() {
    TnDMClientDataSet::DataModuleCreate();
    vorb::registers::registrarHandlersCadastro(*this);
}

void THaskDMEmpresa::nClientDataSetBeforePost(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforePost(dataSet);
    vorb::registers::darCodigoLivre(dataSet, u"EMPRESA"_s, u"CODIGOEMPRESA"_s);
    vorb::registers::formatarInscricaoFederal(
        dataSet.FieldByName(u"INSCRFEDERAL"),
        vorb::registers::tipoInscricao(dataSet.FieldByName(u"TIPOINSCR")));
    TnField& cadastro = dataSet.FieldByName(u"DATACADASTRO");
    if (cadastro.IsNull()) cadastro.SetAsDateTime(QDateTime::currentDateTime());
}

void THaskDMEmpresa::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    const TnClientDataSet& cds = nClientDataSet();
    vorb::registers::conferirPreenchido(cds.FieldByName(u"NOMEEMPRESA"),
                                        u"Informe a razão social da empresa."_s);
    const TnField& tipo = cds.FieldByName(u"TIPOINSCR");
    if (tipo.AsInteger() != 1 && tipo.AsInteger() != 2)
        throw EnField(u"TIPOINSCR"_s, u"O tipo de inscrição da empresa deve ser CPF (1) ou CNPJ (2)."_s);
    vorb::registers::conferirInscricaoFederal(cds.FieldByName(u"INSCRFEDERAL"),
                                              vorb::registers::tipoInscricao(tipo), false);
}

void THaskDMEmpresa::nClientDataSetBeforeDelete(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforeDelete(dataSet);
    const TnField& codigo = dataSet.FieldByName(u"CODIGOEMPRESA");
    vorb::registers::conferirExclusao(u"EMPRESA"_s, {codigo.Value()},
                                      u"a empresa %1 - %2"_s.arg(codigo.AsInteger(), 4, 10, QLatin1Char('0'))
                                          .arg(dataSet.FieldByName(u"NOMEEMPRESA").AsString()));
}

void THaskDMEmpresa::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                      const TnPerModulos& modulos, const TnClasseAcao& classe) {
    vorb::registers::criarAcaoCadastro(lista, onExecute, modulos, classe, u"Empresas"_s, 1);
}
