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

using namespace Qt::StringLiterals;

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
    return parametroSelecao(u"CodigoEmpresa"_s);
}

int TVorbDMLctoFisDigCFOP::GetCodigoEstabSelecao() {
    return parametroSelecao(u"CodigoEstab"_s);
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

void TVorbDMLctoFisDigCFOP::DepoisImportar(TnItemImportacao*) {}

bool TVorbDMLctoFisDigCFOP::ValidarImportacao(TnItemImportacao*) {
    return true;
}

namespace {
// A code as the screens show it: digits, with dots and blanks only as separators. Empty when the
// text is something else (a description).
QString digitosDoCodigo(const QString& texto) {
    static const QRegularExpression codigo(u"^[0-9][0-9. ]*$"_s);
    const QString limpo = texto.trimmed();
    if (!codigo.match(limpo).hasMatch()) return {};
    QString digitos = limpo;
    digitos.remove(u'.');
    digitos.remove(u' ');
    return digitos;
}

// The CFOPs of the kind of document: entries 1 to 3, exits 5 to 7 (8 and 9 serve both).
bool cfopDoTipo(int codigoCFOP, int tipo) {
    const QChar grupo = QString::number(codigoCFOP).at(0);
    if (grupo == u'8' || grupo == u'9') return true;
    return tipo == 2 ? u"567"_s.contains(grupo) : u"123"_s.contains(grupo);
}
}  // namespace

void TVorbDMLctoFisDigCFOP::CODIGOCFOPSetText(TnField& field, const QString& texto, int codigoEmpresa,
                                              int codigoEstab, int tipo) {
    const QString digitado = texto.trimmed();
    if (digitado.isEmpty()) {
        field.Clear();
        return;
    }
    const bool temTabela = EsquemaRegistrado().definicao(u"CFOP"_s).has_value();
    const QString doEstab = Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, codigoEmpresa) + u" and "_s +
                            Nutil::ValorParaSQL(u"CODIGOESTAB"_s, u"="_s, codigoEstab);
    if (const QString digitos = digitosDoCodigo(digitado); !digitos.isEmpty()) {
        bool ok = false;
        const int codigo = digitos.toInt(&ok);
        if (!ok || codigo == 0)
            throw EnField(field.FieldName(), u"Natureza \"%1\" inválida."_s.arg(digitado));
        if (temTabela && !TnDMSQLDataSet::PegarTemRegistro(
                             u"CFOP"_s, u"CODIGOCFOP"_s,
                             doEstab + u" and "_s + Nutil::ValorParaSQL(u"CODIGOCFOP"_s, u"="_s, codigo)))
            throw EnField(field.FieldName(), u"Natureza %1 não cadastrada para este estabelecimento."_s.arg(
                                                 Vorbsfuncoes_u::FormatarCFOP(codigo)));
        field.SetAsInteger(codigo);
        return;
    }
    QList<int> encontrados;
    if (temTabela) {
        const auto cursor = nDMConexao().ExecuteQuery(
            u"select CODIGOCFOP from CFOP where "_s + doEstab + u" and upper(DESCRCFOP) like "_s +
            Nutil::ValorParaSQL(digitado.toUpper() + u'%') + u" order by CODIGOCFOP"_s);
        while (cursor->next())
            if (const int codigo = cursor->value(0).toInt(); cfopDoTipo(codigo, tipo)) encontrados << codigo;
    }
    if (encontrados.isEmpty())
        throw EnField(field.FieldName(), u"Natureza \"%1\" não encontrada."_s.arg(digitado));
    if (encontrados.size() > 1)
        throw EnField(field.FieldName(),
                      u"Mais de uma natureza começa com \"%1\": informe o código."_s.arg(digitado));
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
            throw EnField(field.FieldName(), u"Tabela contábil \"%1\" inválida."_s.arg(digitado));
        field.SetAsInteger(codigo);
        return;
    }
    ResolverTextoLookup(modulo, field, digitado);
    if (field.IsNull() || field.AsInteger() == 0)
        throw EnField(field.FieldName(), u"Tabela contábil \"%1\" inválida."_s.arg(digitado));
}

void TVorbDMLctoFisDigCFOP::ConfigurarModalidadeFrete(const TVorbListaModalidadeFrete& lista) {
    TnField* frete = nClientDataSet().FindField(u"MODALIDADEFRETE"_s);
    if (!frete) return;
    QStringList itens;
    bool valorNaLista = frete->IsNull();
    for (const TVorbModalidadeFrete& modalidade : lista) {
        itens << modalidade.descricao + u'=' + QString::number(modalidade.valor);
        valorNaLista = valorNaLista || frete->AsInteger() == modalidade.valor;
    }
    if (const auto& definicao = frete->Definicao()) {
        definicao->SetNomesValores(itens);
        // Set in code: a dictionary applied at the next open must not bring the declared list back.
        if (!definicao->PropriedadePropria(u"NomesValores"_s))
            definicao->DicListaProperty() << u"NomesValores"_s;
        Ed().Notificar(frete->FieldName(), EdEstado::Aspecto::Items);
    }
    if (!valorNaLista) EdClearField(frete->FieldName());
}
