#include "framework/fiscal/VorbDMOutraOperacaoFis.h"

#include "framework/core/Errors.h"
#include "framework/fiscal/ControleApuracao.h"
#include "framework/fiscal/ControleEstab.h"

using namespace Qt::StringLiterals;

namespace {
const QString selecaoOutraOperacao =
    u"CodigoEmpresa;CodigoEstab;DataLctoFis_MAIORIGUAL;DataLctoFis_MENORIGUAL"_s;
}  // namespace

void DeclararCamposOutraOperacaoFis(DescricaoModulo& d, const QString& caption, const QString& cadCons) {
    d.Tabela(u"OUTRAOPERACAOFIS"_s)
        .OrderBy(
            u"ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.CODIGOOPERACAOFIS, T_T.DATALCTOFIS, T_T.SEQ"_s)
        .Caption(caption)
        .TipoForm(TnTipoForm::ntfCadPage)
        .CadCons(cadCons)
        .ChavePrimaria(u"CODIGOEMPRESA;CODIGOESTAB;CODIGOOPERACAOFIS;DATALCTOFIS;SEQ"_s)
        .PodeAlterarChave(false)
        .VerificaSelecao(selecaoOutraOperacao);
    d.campoEmpresa();
    d.campoEstab().LinkKeyFields(u"CODIGOEMPRESA;CODIGOESTAB"_s);
    d.inteiroGrande(u"CODIGOOPERACAOFIS"_s).Required(true).Dicionario(u"CODIGOOPERACAOFIS"_s);
    d.data(u"DATALCTOFIS"_s).Required(true).DisplayLabel(u"Competência"_s).Dicionario(u"DICDATAMESANO"_s);
    d.inteiroPequeno(u"SEQ"_s)
        .Required(true)
        .Dicionario(u"SEQSMALLINT"_s)
        .Hint(u"Informe a sequência do lançamento para outras operações"_s);
    d.inteiroPequeno(u"TIPOOPERACAO"_s)
        .Required(true)
        .DisplayLabel(u"Tipo de Operação"_s)
        .DefaultExpression(u"1"_s)
        .NomesValores({u"Somar (Adição)=1"_s, u"Subtrair (Dedução)=2"_s})
        .GrupoNome(u"Dados Operação"_s);
    d.decimal(u"VALOROUTRAOPERACAOFIS"_s, 18, 2)
        .DisplayLabel(u"Valor"_s)
        .DisplayFormat(u"#,##0.00"_s)
        .ConstraintErrorMessage(u"Valor para outras operações inválido!"_s);
    d.texto(u"OBSERVOUTRAOPERACAOFIS"_s, 200).DisplayLabel(u"Observação"_s);
    d.inteiroPequeno(u"CODIGOTABCTBFIS"_s)
        .DisplayLabel(u"Tabela Contábil"_s)
        .LinkKeyFields(u"CODIGOEMPRESA;CODIGOTABCTBFIS"_s);
}

void DeclararConsultaOutraOperacaoFis(DescricaoModulo& d, const QString& cadCons) {
    d.Tabela(u"OUTRAOPERACAOFIS"_s)
        .OrderBy(
            u"ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.CODIGOOPERACAOFIS, T_T.DATALCTOFIS, T_T.SEQ"_s)
        .Caption(u"Outras Operações"_s)
        .OrdemCaption(u"Outras Operações"_s)
        .TipoForm(TnTipoForm::ntfConGrid)
        .CadCons(cadCons)
        .ChavePrimaria(u"CODIGOEMPRESA;CODIGOESTAB;CODIGOOPERACAOFIS;DATALCTOFIS;SEQ"_s)
        .VerificaSelecao(selecaoOutraOperacao);
    d.inteiroPequeno(u"CODIGOEMPRESA"_s).Dicionario(u"CODIGOEMPRESA"_s);
    d.inteiroPequeno(u"CODIGOESTAB"_s).Dicionario(u"CODIGOESTAB"_s);
    d.inteiroGrande(u"CODIGOOPERACAOFIS"_s).Dicionario(u"CODIGOOPERACAOFIS"_s);
    d.data(u"DATALCTOFIS"_s).DisplayLabel(u"Data"_s).Dicionario(u"DICDATAMESANO"_s);
    d.inteiroPequeno(u"SEQ"_s).DisplayLabel(u"Seq."_s);
    d.decimal(u"VALOROUTRAOPERACAOFIS"_s, 18, 2).DisplayLabel(u"Valor"_s).DisplayFormat(u"#,##0.00"_s);
}

void UsarDataCompleta(TnClientDataSet& dataSet) {
    TnField& data = dataSet.FieldByName(u"DATALCTOFIS");
    if (data.Definicao()) data.Definicao()->SetTipoData(TnTipoData::tdDataCompleta);
    data.SetDisplayFormat(u"dd/mm/yyyy"_s);
}

QString CondicaoFaixasOperacao(const std::vector<FaixaOperacao>& faixas) {
    QStringList partes;
    for (const FaixaOperacao& faixa : faixas)
        partes << u"(CODIGOOPERACAOFIS between %1 and %2)"_s.arg(faixa.inicio).arg(faixa.fim);
    return partes.isEmpty() ? u"CODIGOOPERACAOFIS in (0)"_s : partes.join(u" or "_s);
}

bool TVorbDMOutraOperacaoFis::OperacaoPermitida(qint64 operacao) const {
    for (const FaixaOperacao& faixa : faixas_)
        if (operacao >= faixa.inicio && operacao <= faixa.fim) return true;
    return false;
}

void TVorbDMOutraOperacaoFis::aplicarFaixasOperacao() {
    SetFiltroSQL(QLatin1Char('(') + CondicaoOperacoes() + u')');
}

int TVorbDMOutraOperacaoFis::empresaDaLinha() const {
    return nClientDataSet().FieldByName(u"CODIGOEMPRESA").AsInteger();
}

int TVorbDMOutraOperacaoFis::estabDaLinha() const {
    return nClientDataSet().FieldByName(u"CODIGOESTAB").AsInteger();
}

QDate TVorbDMOutraOperacaoFis::dataDaLinha() const {
    return nClientDataSet().FieldByName(u"DATALCTOFIS").AsDate();
}

QString TVorbDMOutraOperacaoFis::GetSiglaEstado() const {
    return ControleEstab().AsString(empresaDaLinha(), estabDaLinha(), u"SIGLAESTADO"_s);
}

bool TVorbDMOutraOperacaoFis::ExisteApuracao() const {
    return ControleApuracao().ProcurarApuracao(empresaDaLinha(), estabDaLinha(), GetTipoImposto(),
                                               dataDaLinha(), true);
}

void TVorbDMOutraOperacaoFis::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    const TnField& operacao = nClientDataSet().FieldByName(u"CODIGOOPERACAOFIS");
    if (!operacao.IsNull() && !OperacaoPermitida(operacao.AsLargeInt()))
        throw EnField(u"CODIGOOPERACAOFIS"_s,
                      u"A operação %1 não é uma outra operação deste imposto. Informe uma das operações "
                      "da lista."_s.arg(operacao.AsLargeInt()));
    if (!dataDaLinha().isNull() && ExisteApuracao())
        throw EnField(u"DATALCTOFIS"_s,
                      u"O período desta data já foi apurado. Limpe a apuração do período antes de "
                      "alterar as outras operações."_s);
}

void TVorbDMOutraOperacaoFis::nClientDataSetAfterOpen(TnClientDataSet& dataSet) {
    UsarDataCompleta(dataSet);
    TnDMClientDataSet::nClientDataSetAfterOpen(dataSet);
}

void TVorbDMOutraOperacaoFis::nClientDataSetBeforeDelete(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforeDelete(dataSet);
    if (ExisteApuracao())
        throw EnField(u"DATALCTOFIS"_s,
                      u"O período desta data já foi apurado. Limpe a apuração do período antes de "
                      "excluir a outra operação."_s);
}
