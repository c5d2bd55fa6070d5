#include "framework/fiscal/LctoFisDigCFOP.h"

#include <QRegularExpression>

#include "framework/core/Errors.h"
#include "framework/data/ResolvedorLookup.h"
#include "framework/data/Selecao.h"
#include "framework/dataset/Definicao.h"
#include "framework/db/Esquema.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/ControleCFOP.h"
#include "framework/fiscal/ControleEstab.h"
#include "framework/fiscal/ControleSPEDFis.h"
#include "framework/fiscal/DigitacaoCFOP.h"
#include "framework/fiscal/FuncoesLctoFis.h"

namespace {
int parametroSelecao(const QString& nome) {
    const TnParamSelecao* param = nDMSelecao().GetParams().FindParam(nome);
    return param ? param->AsInteger() : 0;
}

int campoOuSelecao(const TnClientDataSet& cds, QStringView campo, int selecao) {
    const TnField* field = cds.FindField(campo);
    return field && !field->IsNull() ? field->AsInteger() : selecao;
}
}  // namespace

TVorbDMDigitacaoCFOP& TVorbDMLctoFisDigCFOP::GetDigitacaoCFOP() const {
    return ControleCFOP();
}

int TVorbDMLctoFisDigCFOP::GetCodigoEmpresaSelecao() {
    return parametroSelecao(QStringLiteral("CodigoEmpresa"));
}

int TVorbDMLctoFisDigCFOP::GetCodigoEstabSelecao() {
    return parametroSelecao(QStringLiteral("CodigoEstab"));
}

int TVorbDMLctoFisDigCFOP::CodigoEmpresaDocumento() const {
    return campoOuSelecao(nClientDataSet(), u"CODIGOEMPRESA", GetCodigoEmpresaSelecao());
}

int TVorbDMLctoFisDigCFOP::CodigoEstabDocumento() const {
    return campoOuSelecao(nClientDataSet(), u"CODIGOESTAB", GetCodigoEstabSelecao());
}

int TVorbDMLctoFisDigCFOP::PegarConfigEstabInteger(const QString& nome) {
    return ControleEstab().AsInteger(CodigoEmpresaDocumento(), CodigoEstabDocumento(), nome);
}

bool TVorbDMLctoFisDigCFOP::PegarConfigEstabBoolean(const QString& nome) {
    return ControleEstab().AsBoolean(CodigoEmpresaDocumento(), CodigoEstabDocumento(), nome);
}

QDate TVorbDMLctoFisDigCFOP::PegarConfigEstabDateTime(const QString& nome) {
    return ControleEstab().AsDateTime(CodigoEmpresaDocumento(), CodigoEstabDocumento(), nome);
}

bool TVorbDMLctoFisDigCFOP::PegarConfigCFOPBoolean(int codigoCFOP, const QString& nome) {
    return GetDigitacaoCFOP().AsBoolean(CodigoEmpresaDocumento(), CodigoEstabDocumento(), codigoCFOP, nome);
}

int TVorbDMLctoFisDigCFOP::PegarConfigCFOPInteger(int codigoCFOP, const QString& nome) {
    return GetDigitacaoCFOP().AsInteger(CodigoEmpresaDocumento(), CodigoEstabDocumento(), codigoCFOP, nome);
}

bool TVorbDMLctoFisDigCFOP::EhOperanteSPED() const {
    TnUtilSPEDFiscal& sped = ControleSPEDFis();
    sped.SetCodigoEmpresa(CodigoEmpresaDocumento());
    sped.SetCodigoEstab(CodigoEstabDocumento());
    return sped.GetEhOpetanteSPED();
}

bool TVorbDMLctoFisDigCFOP::ValidarImportacao(TnItemImportacao*) {
    return true;
}

namespace {
// A code as the screens show it: digits, with dots and blanks only as separators. Empty when the
// text is something else (a description).
QString digitosDoCodigo(const QString& texto) {
    static const QRegularExpression codigo(QStringLiteral("^[0-9][0-9. ]*$"));
    const QString limpo = texto.trimmed();
    if (!codigo.match(limpo).hasMatch()) return {};
    QString digitos = limpo;
    digitos.remove(QLatin1Char('.'));
    digitos.remove(QLatin1Char(' '));
    return digitos;
}

// The CFOPs of the kind of document: entries 1 to 3, exits 5 to 7 (8 and 9 serve both).
bool cfopDoTipo(int codigoCFOP, int tipo) {
    const QChar grupo = QString::number(codigoCFOP).at(0);
    if (grupo == QLatin1Char('8') || grupo == QLatin1Char('9')) return true;
    return tipo == 2 ? QStringLiteral("567").contains(grupo) : QStringLiteral("123").contains(grupo);
}
}  // namespace

void TVorbDMLctoFisDigCFOP::CODIGOCFOPSetText(TnField& field, const QString& texto, int codigoEmpresa,
                                              int codigoEstab, int tipo) {
    const QString digitado = texto.trimmed();
    if (digitado.isEmpty()) {
        field.Clear();
        return;
    }
    const bool temTabela = EsquemaRegistrado().definicao(QStringLiteral("CFOP")).has_value();
    const QString doEstab =
        Nutil::ValorParaSQL(QStringLiteral("CODIGOEMPRESA"), QStringLiteral("="), codigoEmpresa) +
        QStringLiteral(" and ") +
        Nutil::ValorParaSQL(QStringLiteral("CODIGOESTAB"), QStringLiteral("="), codigoEstab);
    if (const QString digitos = digitosDoCodigo(digitado); !digitos.isEmpty()) {
        bool ok = false;
        const int codigo = digitos.toInt(&ok);
        if (!ok || codigo == 0)
            throw EnField(field.FieldName(), QStringLiteral("Natureza \"%1\" inválida.").arg(digitado));
        if (temTabela &&
            !TnDMSQLDataSet::PegarTemRegistro(
                QStringLiteral("CFOP"), QStringLiteral("CODIGOCFOP"),
                doEstab + QStringLiteral(" and ") +
                    Nutil::ValorParaSQL(QStringLiteral("CODIGOCFOP"), QStringLiteral("="), codigo)))
            throw EnField(field.FieldName(),
                          QStringLiteral("Natureza %1 não cadastrada para este estabelecimento.")
                              .arg(Vorbsfuncoes_u::FormatarCFOP(codigo)));
        field.SetAsInteger(codigo);
        return;
    }
    QList<int> encontrados;
    if (temTabela) {
        const auto cursor =
            nDMConexao().ExecuteQuery(QStringLiteral("select CODIGOCFOP from CFOP where ") + doEstab +
                                      QStringLiteral(" and upper(DESCRCFOP) like ") +
                                      Nutil::ValorParaSQL(digitado.toUpper() + QLatin1Char('%')) +
                                      QStringLiteral(" order by CODIGOCFOP"));
        while (cursor->next())
            if (const int codigo = cursor->value(0).toInt(); cfopDoTipo(codigo, tipo)) encontrados << codigo;
    }
    if (encontrados.isEmpty())
        throw EnField(field.FieldName(), QStringLiteral("Natureza \"%1\" não encontrada.").arg(digitado));
    if (encontrados.size() > 1)
        throw EnField(
            field.FieldName(),
            QStringLiteral("Mais de uma natureza começa com \"%1\": informe o código.").arg(digitado));
    field.SetAsInteger(encontrados.first());
}

void TVorbDMLctoFisDigCFOP::CODIGOTABCTBFISSetText(TnDMClientDataSet& modulo, TnField& field,
                                                   const QString& texto) {
    const QString digitado = texto.trimmed();
    if (digitado.isEmpty()) {
        field.Clear();
        return;
    }
    if (const QString digitos = digitosDoCodigo(digitado); !digitos.isEmpty()) {
        bool ok = false;
        const int codigo = digitos.toInt(&ok);
        if (!ok || codigo <= 0 || codigo > 32767)
            throw EnField(field.FieldName(),
                          QStringLiteral("Tabela contábil \"%1\" inválida.").arg(digitado));
        field.SetAsInteger(codigo);
        return;
    }
    ResolverTextoLookup(modulo, field, digitado);
    if (field.IsNull() || field.AsInteger() == 0)
        throw EnField(field.FieldName(), QStringLiteral("Tabela contábil \"%1\" inválida.").arg(digitado));
}

void TVorbDMLctoFisDigCFOP::ConfigurarModalidadeFrete(const TVorbListaModalidadeFrete& lista) {
    TnField* frete = nClientDataSet().FindField(QStringLiteral("MODALIDADEFRETE"));
    if (!frete) return;
    QStringList itens;
    bool valorNaLista = frete->IsNull();
    for (const TVorbModalidadeFrete& modalidade : lista) {
        itens << modalidade.descricao + QLatin1Char('=') + QString::number(modalidade.valor);
        valorNaLista = valorNaLista || frete->AsInteger() == modalidade.valor;
    }
    if (const auto& definicao = frete->Definicao()) {
        definicao->SetNomesValores(itens);
        // Set in code: a dictionary applied at the next open must not bring the declared list back.
        if (!definicao->PropriedadePropria(QStringLiteral("NomesValores")))
            definicao->DicListaProperty() << QStringLiteral("NomesValores");
        Ed().Notificar(frete->FieldName(), EdEstado::Aspecto::Items);
    }
    if (!valorNaLista) EdClearField(frete->FieldName());
}
