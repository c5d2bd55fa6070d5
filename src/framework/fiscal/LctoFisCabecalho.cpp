#include "framework/fiscal/LctoFisCabecalho.h"

#include <QStringList>
#include <cmath>

#include "framework/app/Ndialogs.h"
#include "framework/core/Errors.h"
#include "framework/core/NumberText.h"
#include "framework/core/Rounding.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"
#include "framework/fiscal/DigitacaoCFOP.h"
#include "framework/fiscal/UtilCfgEmpresaFis.h"

namespace {
const QString CampoEstab = QStringLiteral("CODIGOESTAB");
const QString CampoCFOP = QStringLiteral("CODIGOCFOP");
}  // namespace

TVorbDMLctoFisCabecalho::TVorbDMLctoFisCabecalho() = default;
TVorbDMLctoFisCabecalho::~TVorbDMLctoFisCabecalho() = default;

void TVorbDMLctoFisCabecalho::DataModuleCreate() {
    TVorbDMLctoFisDigCFOP::DataModuleCreate();
    FCdsCFOP = std::make_unique<TnClientDataSet>(QStringLiteral("cdsCFOP"));
    FCdsCFOP->FieldDefs().Add(CampoEstab, ftSmallint);
    FCdsCFOP->FieldDefs().Add(CampoCFOP, ftInteger);
    FCdsCFOP->CreateDataSet();
}

void TVorbDMLctoFisCabecalho::LimparChaveConfig() {
    TVorbDMLctoFisDigCFOP::LimparChaveConfig();
    FConfigEmpresaLida = false;
}

void TVorbDMLctoFisCabecalho::CarregarNF(qint64 _AChaveLctoFis) {
    const int empresa = FCodigoEmpresa != 0 ? FCodigoEmpresa : GetCodigoEmpresaSelecao();
    const auto cursor = nDMConexao().ExecuteQuery(
        QStringLiteral("select CODIGOESTAB, CODIGOPESSOA, DATALCTOFIS, NUMERONF, ESPECIENF, SERIENF, "
                       "SUBSERIENF, VALORCONTABIL, CDMODELO from ") +
        GetTableNameLctoFis() + QStringLiteral(" where ") +
        Nutil::ValorParaSQL(QStringLiteral("CODIGOEMPRESA"), QStringLiteral("="), empresa) +
        QStringLiteral(" and ") +
        Nutil::ValorParaSQL(GetFieldNameChaveLctoFis(), QStringLiteral("="), _AChaveLctoFis));
    const bool achou = cursor->next();
    const auto valor = [&](int coluna) { return achou ? cursor->value(coluna) : QVariant(); };
    FCodigoEmpresa = achou ? empresa : 0;
    FChaveLctoFis = achou ? _AChaveLctoFis : 0;
    FCodigoEstab = valor(0).toInt();
    FCodigoPessoa = valor(1).toLongLong();
    FDataLctoFis = valor(2).toDate();
    FNumeroNF = valor(3).toString();
    FEspecieNF = valor(4).toString();
    FSerieNF = valor(5).toString();
    FSubSerieNF = valor(6).toString();
    FValorContabil = valor(7).toDouble();
    FCodigoModelo = valor(8).toString();
}

void TVorbDMLctoFisCabecalho::PosicionarDocumentoDaLinha() {
    const TnClientDataSet& cds = nClientDataSet();
    FCodigoEmpresa = cds.FieldByName(u"CODIGOEMPRESA").AsInteger();
    FCodigoEstab = cds.FieldByName(u"CODIGOESTAB").AsInteger();
    FDataLctoFis = cds.FieldByName(u"DATALCTOFIS").AsDate();
    FChaveLctoFis = cds.FieldByName(GetFieldNameChaveLctoFis()).AsLargeInt();
}

void TVorbDMLctoFisCabecalho::FiltrarDados() {
    TnClientDataSet& cds = nClientDataSet();
    if (AcessoMenu() || !TemDocumento()) {
        cds.SetFiltered(false);
        cds.SetFilter(QString());
        return;
    }
    cds.SetFilter(
        Nutil::ValorParaFiltro(QStringLiteral("CODIGOEMPRESA"), QStringLiteral("="), FCodigoEmpresa) +
        QStringLiteral(" and ") +
        Nutil::ValorParaFiltro(GetFieldNameChaveLctoFis(), QStringLiteral("="), FChaveLctoFis));
    cds.SetFiltered(true);
}

void TVorbDMLctoFisCabecalho::ExibirNF() {
    FTextoNF.clear();
    if (!TemDocumento()) return;
    QStringList partes;
    partes << (FEspecieNF.trimmed().isEmpty() ? QStringLiteral("NF") : FEspecieNF.trimmed()) +
                  QLatin1Char(' ') + FNumeroNF.trimmed();
    if (!FSerieNF.trimmed().isEmpty()) partes << QStringLiteral("Série ") + FSerieNF.trimmed();
    if (!FSubSerieNF.trimmed().isEmpty()) partes << QStringLiteral("Subsérie ") + FSubSerieNF.trimmed();
    if (FDataLctoFis.isValid()) partes << FDataLctoFis.toString(QStringLiteral("dd/MM/yyyy"));
    partes << QStringLiteral("Valor Contábil ") +
                  Nutil::FormatFloat(QStringLiteral("#,##0.00"), FValorContabil);
    FTextoNF = partes.join(QStringLiteral(" - "));
}

void TVorbDMLctoFisCabecalho::LimparCFOP() {
    FCdsCFOP->EmptyDataSet();
}

void TVorbDMLctoFisCabecalho::AdicionarCFOP(int codigoEstab, int codigoCFOP) {
    FCdsCFOP->Append();
    FCdsCFOP->FieldByName(CampoEstab).SetAsInteger(codigoEstab);
    FCdsCFOP->FieldByName(CampoCFOP).SetAsInteger(codigoCFOP);
    FCdsCFOP->Post();
}

void TVorbDMLctoFisCabecalho::CarregarCFOP() {
    LimparCFOP();
    if (!TemDocumento()) return;
    const auto cursor = nDMConexao().ExecuteQuery(
        QStringLiteral("select CODIGOESTAB, CODIGOCFOP from ") + GetTableNameLctoFisCFOP() +
        QStringLiteral(" where ") +
        Nutil::ValorParaSQL(QStringLiteral("CODIGOEMPRESA"), QStringLiteral("="), FCodigoEmpresa) +
        QStringLiteral(" and ") +
        Nutil::ValorParaSQL(GetFieldNameChaveLctoFis(), QStringLiteral("="), FChaveLctoFis) +
        QStringLiteral(" order by CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO"));
    while (cursor->next()) AdicionarCFOP(cursor->value(0).toInt(), cursor->value(1).toInt());
}

bool TVorbDMLctoFisCabecalho::TemCFOP(int codigoCFOP, int codigoEstab) {
    const auto linhas = Nutildb::CloneCDS(*FCdsCFOP);
    for (linhas->First(); !linhas->Eof(); linhas->Next())
        if (linhas->FieldByName(CampoCFOP).AsInteger() == codigoCFOP &&
            (codigoEstab == 0 || linhas->FieldByName(CampoEstab).AsInteger() == codigoEstab))
            return true;
    return false;
}

int TVorbDMLctoFisCabecalho::ProcurarCFOPConfig(const QString& flag) {
    const auto linhas = Nutildb::CloneCDS(*FCdsCFOP);
    const int empresa = FCodigoEmpresa != 0 ? FCodigoEmpresa : CodigoEmpresaDocumento();
    for (linhas->First(); !linhas->Eof(); linhas->Next()) {
        const int cfop = linhas->FieldByName(CampoCFOP).AsInteger();
        if (GetDigitacaoCFOP().AsBoolean(empresa, linhas->FieldByName(CampoEstab).AsInteger(), cfop, flag))
            return cfop;
    }
    return 0;
}

const TVorbDMLctoFisCabecalho::ConfigEmpresa& TVorbDMLctoFisCabecalho::GetConfigEmpresa() {
    const int empresa = FCodigoEmpresa != 0 ? FCodigoEmpresa : CodigoEmpresaDocumento();
    if (FConfigEmpresaLida && FConfigEmpresa.codigoEmpresa == empresa) return FConfigEmpresa;
    TnUtilCfgEmpresaFis& configuracao = UtilCfgEmpresaFis();
    const auto ligado = [&](const char* coluna) {
        return configuracao.AsVariant(empresa, QLatin1String(coluna)).toString() == QLatin1String("1");
    };
    FConfigEmpresa = {empresa, ligado("USAREFERENCIA"), ligado("INDUSTRIA")};
    FConfigEmpresaLida = true;
    return FConfigEmpresa;
}

void TVorbDMLctoFisCabecalho::InserirValoresAuto() {
    TnClientDataSet& cds = nClientDataSet();
    if (!TemDocumento() || (cds.State() != dsInsert && cds.State() != dsEdit)) return;
    const auto preencher = [&](const QString& campo, const QVariant& valor) {
        TnField* field = cds.FindField(campo);
        if (field && field->IsNull() && !vorb::field_value::nulo(valor)) field->SetValue(valor);
    };
    preencher(QStringLiteral("CODIGOEMPRESA"), FCodigoEmpresa);
    preencher(GetFieldNameChaveLctoFis(), FChaveLctoFis);
    preencher(QStringLiteral("CODIGOESTAB"), FCodigoEstab != 0 ? QVariant(FCodigoEstab) : QVariant());
    preencher(QStringLiteral("DATALCTOFIS"), FDataLctoFis.isValid() ? QVariant(FDataLctoFis) : QVariant());
    preencher(QStringLiteral("CODIGOPESSOA"), FCodigoPessoa != 0 ? QVariant(FCodigoPessoa) : QVariant());
}

void TVorbDMLctoFisCabecalho::nClientDataSetNewRecord(TnClientDataSet& dataSet) {
    TVorbDMLctoFisDigCFOP::nClientDataSetNewRecord(dataSet);
    // Opened by its document, a new row belongs to it.
    if (!AcessoMenu()) InserirValoresAuto();
}

void TVorbDMLctoFisCabecalho::ValidarCST(const QString& campo, const QStringList& lista,
                                         const QString& mascara, const QString& imposto) {
    const TnField& field = nClientDataSet().FieldByName(campo);
    if (!EdEnabledField(campo) || field.IsNull()) return;
    const QString texto =
        QStringLiteral("%1").arg(field.AsInteger(), int(mascara.size()), 10, QLatin1Char('0'));
    if (lista.contains(texto, Qt::CaseInsensitive)) return;
    throw EnField(campo, QString::fromUtf8("Código da situação tributária inválido para ") + imposto +
                             QLatin1Char('!'));
}

bool TVorbDMLctoFisCabecalho::ConfirmarAlteracaoAuditada(const QStringList& campos,
                                                         const std::function<bool()>& auditado) {
    TnClientDataSet& cds = nClientDataSet();
    bool alterado = false;
    for (const QString& campo : campos) {
        const TnField& field = cds.FieldByName(campo);
        alterado = alterado || field.OldValue() != field.Value();
    }
    if (!alterado || !auditado()) return false;
    if (Ndialogs::nMessageDlg(
            QString::fromUtf8(
                "Este lançamento já foi auditado, deseja realmente fazer a alteração do mesmo?"),
            Ndialogs::TipoDialogo::Confirmacao, Ndialogs::BotoesSimNao()) == 0)
        return true;
    cds.Cancel();
    throw EnError(QString::fromUtf8("Cancelado pelo usuário."));
}

bool TVorbDMLctoFisCabecalho::IsCalcular(const TnField* field) const {
    const TnClientDataSet& cds = nClientDataSet();
    if (Importacao() || (cds.State() != dsEdit && cds.State() != dsInsert)) return false;
    return !field || field->IsNull() || field->AsFloat() == 0;
}

double TVorbDMLctoFisCabecalho::CalculaValorImposto(double base, double aliquota, double valorDigitado) {
    const double calculado = Nutil::RoundValor(base * aliquota / 100, 2);
    return std::abs(Nutil::RoundValor(calculado - valorDigitado, 2)) <= 0.01 ? valorDigitado : calculado;
}

bool TVorbDMLctoFisCabecalho::GetFFormClose() const {
    return !AcessoMenu() && TemDocumento();
}

double TVorbDMLctoFisCabecalho::DiferencaFechamento() {
    const QStringList campos = GetFieldNameCalculoClose().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const auto linhas = Nutildb::CloneCDS(nClientDataSet());
    const QString chave = GetFieldNameChaveLctoFis();
    double soma = 0;
    for (linhas->First(); !linhas->Eof(); linhas->Next()) {
        if (linhas->FieldByName(chave).AsLargeInt() != FChaveLctoFis) continue;
        for (const QString& campo : campos) soma += linhas->FieldByName(campo.trimmed()).AsFloat();
    }
    return Nutil::RoundValor(soma - FValorContabil, 2);
}

QString TVorbDMLctoFisCabecalho::VerificarClose() {
    if (GetFieldNameCalculoClose().trimmed().isEmpty() || !GetFFormClose()) return {};
    if (const double diferenca = DiferencaFechamento(); diferenca != 0)
        return QStringLiteral(
                   "O total dos registros difere do valor contábil do documento fiscal em %1. Deseja fechar "
                   "assim mesmo?")
            .arg(Nutil::FormatFloat(QStringLiteral("#,##0.00"), diferenca));
    return {};
}
