#include "framework/fiscal/VorbDMOutraOperacaoFis.h"

#include "framework/core/Errors.h"
#include "framework/fiscal/ControleApuracao.h"
#include "framework/fiscal/ControleEstab.h"

namespace {
const QString selecaoOutraOperacao =
    QStringLiteral("CodigoEmpresa;CodigoEstab;DataLctoFis_MAIORIGUAL;DataLctoFis_MENORIGUAL");
}  // namespace

void DeclararCamposOutraOperacaoFis(DescricaoModulo& d, const QString& caption, const QString& cadCons) {
    d.Tabela(QStringLiteral("OUTRAOPERACAOFIS"))
        .OrderBy(QStringLiteral(
            "ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.CODIGOOPERACAOFIS, T_T.DATALCTOFIS, T_T.SEQ"))
        .Caption(caption)
        .TipoForm(TnTipoForm::ntfCadPage)
        .CadCons(cadCons)
        .ChavePrimaria(QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;CODIGOOPERACAOFIS;DATALCTOFIS;SEQ"))
        .PodeAlterarChave(false)
        .VerificaSelecao(selecaoOutraOperacao);
    d.campoEmpresa();
    d.campoEstab().LinkKeyFields(QStringLiteral("CODIGOEMPRESA;CODIGOESTAB"));
    d.inteiroGrande(QStringLiteral("CODIGOOPERACAOFIS"))
        .Required(true)
        .Dicionario(QStringLiteral("CODIGOOPERACAOFIS"));
    d.data(QStringLiteral("DATALCTOFIS"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Competência"))
        .Dicionario(QStringLiteral("DICDATAMESANO"));
    d.inteiroPequeno(QStringLiteral("SEQ"))
        .Required(true)
        .Dicionario(QStringLiteral("SEQSMALLINT"))
        .Hint(QStringLiteral("Informe a sequência do lançamento para outras operações"));
    d.inteiroPequeno(QStringLiteral("TIPOOPERACAO"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Tipo de Operação"))
        .DefaultExpression(QStringLiteral("1"))
        .NomesValores({QStringLiteral("Somar (Adição)=1"), QStringLiteral("Subtrair (Dedução)=2")})
        .GrupoNome(QStringLiteral("Dados Operação"));
    d.decimal(QStringLiteral("VALOROUTRAOPERACAOFIS"), 18, 2)
        .DisplayLabel(QStringLiteral("Valor"))
        .DisplayFormat(QStringLiteral("#,##0.00"))
        .ConstraintErrorMessage(QStringLiteral("Valor para outras operações inválido!"));
    d.texto(QStringLiteral("OBSERVOUTRAOPERACAOFIS"), 200).DisplayLabel(QStringLiteral("Observação"));
    d.inteiroPequeno(QStringLiteral("CODIGOTABCTBFIS"))
        .DisplayLabel(QStringLiteral("Tabela Contábil"))
        .LinkKeyFields(QStringLiteral("CODIGOEMPRESA;CODIGOTABCTBFIS"));
}

void DeclararConsultaOutraOperacaoFis(DescricaoModulo& d, const QString& cadCons) {
    d.Tabela(QStringLiteral("OUTRAOPERACAOFIS"))
        .OrderBy(QStringLiteral(
            "ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.CODIGOOPERACAOFIS, T_T.DATALCTOFIS, T_T.SEQ"))
        .Caption(QStringLiteral("Outras Operações"))
        .OrdemCaption(QStringLiteral("Outras Operações"))
        .TipoForm(TnTipoForm::ntfConGrid)
        .CadCons(cadCons)
        .ChavePrimaria(QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;CODIGOOPERACAOFIS;DATALCTOFIS;SEQ"))
        .VerificaSelecao(selecaoOutraOperacao);
    d.inteiroPequeno(QStringLiteral("CODIGOEMPRESA")).Dicionario(QStringLiteral("CODIGOEMPRESA"));
    d.inteiroPequeno(QStringLiteral("CODIGOESTAB")).Dicionario(QStringLiteral("CODIGOESTAB"));
    d.inteiroGrande(QStringLiteral("CODIGOOPERACAOFIS")).Dicionario(QStringLiteral("CODIGOOPERACAOFIS"));
    d.data(QStringLiteral("DATALCTOFIS"))
        .DisplayLabel(QStringLiteral("Data"))
        .Dicionario(QStringLiteral("DICDATAMESANO"));
    d.inteiroPequeno(QStringLiteral("SEQ")).DisplayLabel(QStringLiteral("Seq."));
    d.decimal(QStringLiteral("VALOROUTRAOPERACAOFIS"), 18, 2)
        .DisplayLabel(QStringLiteral("Valor"))
        .DisplayFormat(QStringLiteral("#,##0.00"));
}

void UsarDataCompleta(TnClientDataSet& dataSet) {
    TnField& data = dataSet.FieldByName(u"DATALCTOFIS");
    if (data.Definicao()) data.Definicao()->SetTipoData(TnTipoData::tdDataCompleta);
    data.SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
}

QString CondicaoFaixasOperacao(const std::vector<FaixaOperacao>& faixas) {
    QStringList partes;
    for (const FaixaOperacao& faixa : faixas)
        partes << QStringLiteral("(CODIGOOPERACAOFIS between %1 and %2)").arg(faixa.inicio).arg(faixa.fim);
    return partes.isEmpty() ? QStringLiteral("CODIGOOPERACAOFIS in (0)")
                            : partes.join(QStringLiteral(" or "));
}

bool TVorbDMOutraOperacaoFis::OperacaoPermitida(qint64 operacao) const {
    for (const FaixaOperacao& faixa : faixas_)
        if (operacao >= faixa.inicio && operacao <= faixa.fim) return true;
    return false;
}

void TVorbDMOutraOperacaoFis::aplicarFaixasOperacao() {
    SetFiltroSQL(QLatin1Char('(') + CondicaoOperacoes() + QLatin1Char(')'));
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
    return ControleEstab().AsString(empresaDaLinha(), estabDaLinha(), QStringLiteral("SIGLAESTADO"));
}

bool TVorbDMOutraOperacaoFis::ExisteApuracao() const {
    return ControleApuracao().ProcurarApuracao(empresaDaLinha(), estabDaLinha(), GetTipoImposto(),
                                               dataDaLinha(), true);
}

void TVorbDMOutraOperacaoFis::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    const TnField& operacao = nClientDataSet().FieldByName(u"CODIGOOPERACAOFIS");
    if (!operacao.IsNull() && !OperacaoPermitida(operacao.AsLargeInt()))
        throw EnField(
            QStringLiteral("CODIGOOPERACAOFIS"),
            QStringLiteral("A operação %1 não é uma outra operação deste imposto. Informe uma das operações "
                           "da lista.")
                .arg(operacao.AsLargeInt()));
    if (!dataDaLinha().isNull() && ExisteApuracao())
        throw EnField(
            QStringLiteral("DATALCTOFIS"),
            QStringLiteral("O período desta data já foi apurado. Limpe a apuração do período antes de "
                           "alterar as outras operações."));
}

void TVorbDMOutraOperacaoFis::nClientDataSetAfterOpen(TnClientDataSet& dataSet) {
    UsarDataCompleta(dataSet);
    TnDMClientDataSet::nClientDataSetAfterOpen(dataSet);
}

void TVorbDMOutraOperacaoFis::nClientDataSetBeforeDelete(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforeDelete(dataSet);
    if (ExisteApuracao())
        throw EnField(
            QStringLiteral("DATALCTOFIS"),
            QStringLiteral("O período desta data já foi apurado. Limpe a apuração do período antes de "
                           "excluir a outra operação."));
}
