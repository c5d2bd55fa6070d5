#include "framework/registers/HaskDMEmpresa.h"

#include <QDateTime>

#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/registers/RegrasCadastro.h"

VORB_REGISTRAR_CLASSE(THaskDMEmpresa)
VORB_REGISTRAR_ACOES(THaskDMEmpresa)

void DeclararHaskDMEmpresa(DescricaoModulo& d) {
    d.Tabela(QStringLiteral("EMPRESA"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOEMPRESA"))
        .Caption(QStringLiteral("Empresas"))
        .CadCons(QStringLiteral("HaskDCEmpresa"))
        .PodeAlterarChave(false);
    d.inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Código"))
        .Hint(QStringLiteral("Informe o código da empresa; vazio, o próximo código livre"))
        .MinValue(1)
        .MaxValue(9999)
        .MaxLength(4)
        .Colunas(1);
    d.texto(QStringLiteral("NOMEEMPRESA"), 100)
        .Required(true)
        .DisplayLabel(QStringLiteral("Razão social"))
        .Hint(QStringLiteral("Informe a razão social da empresa"))
        .Colunas(8);
    d.texto(QStringLiteral("APELIDOEMPRESA"), 40)
        .DisplayLabel(QStringLiteral("Apelido"))
        .Hint(QStringLiteral("Informe um nome curto para a empresa"))
        .Colunas(4);
    d.inteiroPequeno(QStringLiteral("TIPOINSCR"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Tipo de inscrição"))
        .NomesValores({QStringLiteral("CPF=1"), QStringLiteral("CNPJ=2")})
        .DefaultExpression(QStringLiteral("2"))
        .OnChange(QStringLiteral("nClientDataSetTIPOINSCRChange"))
        .Colunas(2);
    d.texto(QStringLiteral("INSCRFEDERAL"), 18)
        .DisplayLabel(QStringLiteral("CNPJ/CPF"))
        .Hint(QStringLiteral("Informe o CNPJ da empresa (ou o CPF, para pessoa física)"))
        .ExpressaoMask(
            QStringLiteral("CASE(TIPOINSCR, [1, 2], [\"999.999.999-99\", \"AA.AAA.AAA/AAAA-99\"])"))
        .OnSetText(QStringLiteral("nClientDataSetINSCRFEDERALSetText"))
        .Colunas(3);
    d.dataHora(QStringLiteral("DATACADASTRO"))
        .DisplayLabel(QStringLiteral("Data de cadastro"))
        .ReadOnly(true)
        .Colunas(3);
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
    vorb::registers::darCodigoLivre(dataSet, QStringLiteral("EMPRESA"), QStringLiteral("CODIGOEMPRESA"));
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
                                        QStringLiteral("Informe a razão social da empresa."));
    const TnField& tipo = cds.FieldByName(u"TIPOINSCR");
    if (tipo.AsInteger() != 1 && tipo.AsInteger() != 2)
        throw EnField(QStringLiteral("TIPOINSCR"),
                      QStringLiteral("O tipo de inscrição da empresa deve ser CPF (1) ou CNPJ (2)."));
    vorb::registers::conferirInscricaoFederal(cds.FieldByName(u"INSCRFEDERAL"),
                                              vorb::registers::tipoInscricao(tipo), false);
}

void THaskDMEmpresa::nClientDataSetBeforeDelete(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforeDelete(dataSet);
    const TnField& codigo = dataSet.FieldByName(u"CODIGOEMPRESA");
    vorb::registers::conferirExclusao(QStringLiteral("EMPRESA"), {codigo.Value()},
                                      QStringLiteral("a empresa %1 - %2")
                                          .arg(codigo.AsInteger(), 4, 10, QLatin1Char('0'))
                                          .arg(dataSet.FieldByName(u"NOMEEMPRESA").AsString()));
}

void THaskDMEmpresa::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                      const TnPerModulos& modulos, const TnClasseAcao& classe) {
    vorb::registers::criarAcaoCadastro(lista, onExecute, modulos, classe, QStringLiteral("Empresas"), 1);
}
