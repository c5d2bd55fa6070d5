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

using namespace Qt::StringLiterals;

namespace {
const QString CampoEstab = u"CODIGOESTAB"_s;
const QString CampoCFOP = u"CODIGOCFOP"_s;
}  // namespace

TVorbDMLctoFisCabecalho::TVorbDMLctoFisCabecalho() = default;
TVorbDMLctoFisCabecalho::~TVorbDMLctoFisCabecalho() = default;

void TVorbDMLctoFisCabecalho::DataModuleCreate() {
    TVorbDMLctoFisDigCFOP::DataModuleCreate();
    FCdsCFOP = std::make_unique<TnClientDataSet>(u"cdsCFOP"_s);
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
        u"select CODIGOESTAB, CODIGOPESSOA, DATALCTOFIS, NUMERONF, ESPECIENF, SERIENF, "
        "SUBSERIENF, VALORCONTABIL, CDMODELO from "_s +
        GetTableNameLctoFis() + u" where "_s + Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, empresa) +
        u" and "_s + Nutil::ValorParaSQL(GetFieldNameChaveLctoFis(), u"="_s, _AChaveLctoFis));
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
    cds.SetFilter(Nutil::ValorParaFiltro(u"CODIGOEMPRESA"_s, u"="_s, FCodigoEmpresa) + u" and "_s +
                  Nutil::ValorParaFiltro(GetFieldNameChaveLctoFis(), u"="_s, FChaveLctoFis));
    cds.SetFiltered(true);
}

void TVorbDMLctoFisCabecalho::ExibirNF() {
    FTextoNF.clear();
    if (!TemDocumento()) return;
    QStringList partes;
    partes << (FEspecieNF.trimmed().isEmpty() ? u"NF"_s : FEspecieNF.trimmed()) + u' ' + FNumeroNF.trimmed();
    if (!FSerieNF.trimmed().isEmpty()) partes << u"Série "_s + FSerieNF.trimmed();
    if (!FSubSerieNF.trimmed().isEmpty()) partes << u"Subsérie "_s + FSubSerieNF.trimmed();
    if (FDataLctoFis.isValid()) partes << FDataLctoFis.toString(u"dd/MM/yyyy"_s);
    partes << u"Valor Contábil "_s + Nutil::FormatFloat(u"#,##0.00"_s, FValorContabil);
    FTextoNF = partes.join(u" - "_s);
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
        u"select CODIGOESTAB, CODIGOCFOP from "_s + GetTableNameLctoFisCFOP() + u" where "_s +
        Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, FCodigoEmpresa) + u" and "_s +
        Nutil::ValorParaSQL(GetFieldNameChaveLctoFis(), u"="_s, FChaveLctoFis) +
        u" order by CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO"_s);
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
        return configuracao.AsVariant(empresa, QLatin1String(coluna)).toString() == u"1"_s;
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
    preencher(u"CODIGOEMPRESA"_s, FCodigoEmpresa);
    preencher(GetFieldNameChaveLctoFis(), FChaveLctoFis);
    preencher(u"CODIGOESTAB"_s, FCodigoEstab != 0 ? QVariant(FCodigoEstab) : QVariant());
    preencher(u"DATALCTOFIS"_s, FDataLctoFis.isValid() ? QVariant(FDataLctoFis) : QVariant());
    preencher(u"CODIGOPESSOA"_s, FCodigoPessoa != 0 ? QVariant(FCodigoPessoa) : QVariant());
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
    const QString texto = u"%1"_s.arg(field.AsInteger(), int(mascara.size()), 10, QLatin1Char('0'));
    if (lista.contains(texto, Qt::CaseInsensitive)) return;
    throw EnField(campo, u"Código da situação tributária inválido para "_s + imposto + u'!');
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
            u"Este lançamento já foi auditado, deseja realmente fazer a alteração do mesmo?"_s,
            Ndialogs::TipoDialogo::Confirmacao, Ndialogs::BotoesSimNao()) == 0)
        return true;
    cds.Cancel();
    throw EnError(u"Cancelado pelo usuário."_s);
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
    const QStringList campos = GetFieldNameCalculoClose().split(u';', Qt::SkipEmptyParts);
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
        return u"O total dos registros difere do valor contábil do documento fiscal em %1. Deseja fechar "
               "assim mesmo?"_s.arg(Nutil::FormatFloat(u"#,##0.00"_s, diferenca));
    return {};
}
