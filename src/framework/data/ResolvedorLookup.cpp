#include "framework/data/ResolvedorLookup.h"

#include "framework/core/NumberText.h"

#include <QRegularExpression>

#include "framework/core/Errors.h"
#include "framework/data/ConsultaSQL.h"
#include "framework/data/DescricaoModulo.h"
#include "framework/data/NutildbCDS.h"
#include "framework/data/Nutilform.h"
#include "framework/data/TnDMClientDataSet.h"
#include "framework/db/CondicaoSql.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"

using namespace Qt::StringLiterals;

namespace {

QStringList nomesDaLista(const QString& texto) {
    return Nutil::ListaDeNomes(texto);
}

// The link of a field, as its definition describes it.
struct Ligacao {
    const DescricaoModulo* lookup = nullptr;  // null: the lookup class is not in the program
    QStringList campos;                       // fields of the module
    QStringList colunas;                      // matching columns of the lookup
};

Ligacao ligacaoDe(const TnField& campo) {
    const auto& definicao = campo.Definicao();
    if (!definicao || definicao->LinkLookupDataSetNome().trimmed().isEmpty())
        throw EnError(
            u"O campo %1 não tem consulta ligada (LinkLookupDataSetNome)."_s.arg(campo.FieldName()));
    Ligacao ligacao;
    ligacao.lookup = DescricoesRegistradas().procurar(definicao->LinkLookupDataSetNome());
    ligacao.campos = definicao->ChavesLigacao(campo.FieldName());
    ligacao.colunas = definicao->ChavesLookup(campo.FieldName());
    if (ligacao.campos.size() != ligacao.colunas.size())
        throw EnError(u"O campo %1 liga %2 campos a %3 colunas da consulta %4."_s.arg(campo.FieldName())
                          .arg(ligacao.campos.size())
                          .arg(ligacao.colunas.size())
                          .arg(definicao->LinkLookupDataSetNome()));
    for (const QString& coluna : ligacao.colunas) ConferirIdentificador(coluna, u"coluna"_s);
    return ligacao;
}

// The lookup twin's own rows, for a lookup declared by its own SQL text instead of a table.
TnClientDataSet* dataSetDaConsulta(const QString& nomeDataSet) {
    auto* modulo = Nutilform::CriarDM<TnDMClientDataSet>(nomeDataSet, nullptr, u"Lookup"_s);
    if (!modulo) return nullptr;
    modulo->Abrir();
    return &modulo->nClientDataSet();
}

// The lookup datasets of Nutildb::AddFieldLookup come from the twins, by name.
[[maybe_unused]] const bool resolvedorInstalado = [] {
    Nutildb::SetResolvedorLookup(dataSetDaConsulta);
    return true;
}();

}  // namespace

QVariant ValorLookup(TnDMClientDataSet& modulo, const TnField& campo, const QString& camposResultado) {
    const Ligacao ligacao = ligacaoDe(campo);
    if (!ligacao.lookup) return QVariant();
    TnClientDataSet& dataSet = modulo.nClientDataSet();
    QVariantList valores;
    for (const QString& nome : ligacao.campos) {
        const QVariant valor = dataSet.FieldByName(nome).Value();
        if (vorb::field_value::nulo(valor)) return QVariant();
        valores.append(valor);
    }
    const QStringList resultado = nomesDaLista(camposResultado);
    for (const QString& coluna : resultado) ConferirIdentificador(coluna, u"coluna"_s);
    if (!ligacao.lookup->Tabela().isEmpty()) {
        CondicaoSql condicao;
        for (int i = 0; i < valores.size(); ++i) condicao.e(ligacao.colunas.at(i), valores.at(i));
        return TnDMSQLDataSet::PegarValorCampo(ligacao.lookup->Tabela(), resultado.join(u';'),
                                               condicao.texto(), condicao.valores());
    }
    TnClientDataSet* consulta = dataSetDaConsulta(ligacao.lookup->Classe());
    if (!consulta) return QVariant();
    return consulta->Lookup(ligacao.colunas.join(u';'), valores, resultado.join(u';'));
}

void ResolverTextoLookup(TnDMClientDataSet& modulo, TnField& campo, const QString& texto) {
    const auto& definicao = campo.Definicao();
    QString digitado = texto.trimmed();
    if (definicao && definicao->UpperCase()) digitado = digitado.toUpper();
    if (digitado.isEmpty()) {
        campo.Clear();
        return;
    }
    const Ligacao ligacao = ligacaoDe(campo);
    if (!ligacao.lookup || ligacao.lookup->Tabela().isEmpty()) {
        campo.SetAsString(digitado);
        return;
    }
    const QString& tabela = ligacao.lookup->Tabela();
    const qsizetype posicao = ligacao.campos.indexOf(campo.FieldName(), 0);
    const int indice = posicao >= 0 ? static_cast<int>(posicao) : static_cast<int>(ligacao.campos.size()) - 1;
    const QString colunaChave = ligacao.colunas.at(indice);

    // The other link fields already typed narrow the search (a municipality within its state).
    QStringList outras;
    CondicaoSql outrasComValores;
    for (int i = 0; i < ligacao.campos.size(); ++i) {
        if (i == indice) continue;
        const QVariant valor = modulo.nClientDataSet().FieldByName(ligacao.campos.at(i)).Value();
        if (vorb::field_value::nulo(valor)) continue;
        outras.append(Nutil::ValorParaSQL(ligacao.colunas.at(i), u"="_s, valor));
        outrasComValores.e(ligacao.colunas.at(i), valor);
    }

    // A key as typed.
    try {
        const QVariant chave = campo.ConverterValor(digitado);
        CondicaoSql condicao = outrasComValores;
        condicao.e(colunaChave, chave);
        if (TnDMSQLDataSet::PegarTemRegistro(tabela, colunaChave, condicao.texto(), condicao.valores())) {
            campo.SetValue(chave);
            return;
        }
    } catch (const EnField&) {
        // not a value of the key's type: a name or a tax id
    }

    QStringList colunas = nomesDaLista(definicao->LinkLookupDescFindField());
    if (colunas.isEmpty()) colunas = nomesDaLista(definicao->LinkLookupResultField());
    colunas.removeIf([&](const QString& c) { return c.compare(colunaChave, Qt::CaseInsensitive) == 0; });
    for (const QString& coluna : colunas) ConferirIdentificador(coluna, u"coluna"_s);
    if (colunas.isEmpty())
        throw EnField(campo.FieldName(), u"%1 \"%2\" não encontrado."_s.arg(campo.DisplayLabel(), digitado));

    QString digitos = digitado;
    digitos.remove(QRegularExpression(u"[^0-9]"_s));
    const bool pontuado = !digitos.isEmpty() && digitos != digitado && digitos.size() * 2 >= digitado.size();
    QStringList procura;
    for (const QString& coluna : colunas) {
        procura.append(u"upper(%1) like %2"_s.arg(coluna, Nutil::ValorParaSQL(digitado.toUpper() + u'%')));
        if (pontuado) procura.append(Nutil::ValorParaSQL(coluna, u"="_s, digitos));
    }
    QStringList condicao = outras;
    condicao.append(u'(' + procura.join(u" or "_s) + u')');
    const QString sql = u"select %1, %2 from %3 where %4"_s.arg(colunaChave, colunas.join(u", "_s), tabela,
                                                                condicao.join(u" and "_s));
    std::unique_ptr<SqlCursor> cursor = nDMConexao().ExecuteQuery(sql);
    QVariantList encontrados;
    QVariant exato;
    int exatos = 0;
    while (cursor->next()) {
        const QVariant chave = cursor->value(0);
        if (!encontrados.contains(chave)) encontrados.append(chave);
        for (int c = 1; c < cursor->columnCount(); ++c) {
            const QString valor = cursor->value(c).toString();
            if (valor.compare(digitado, Qt::CaseInsensitive) == 0 || (pontuado && valor == digitos)) {
                if (exatos == 0 || exato != chave) ++exatos;
                exato = chave;
                break;
            }
        }
    }
    if (exatos == 1) {
        campo.SetValue(exato);
        return;
    }
    if (encontrados.size() == 1) {
        campo.SetValue(encontrados.first());
        return;
    }
    if (encontrados.isEmpty())
        throw EnField(campo.FieldName(), u"%1 \"%2\" não encontrado."_s.arg(campo.DisplayLabel(), digitado));
    throw EnField(campo.FieldName(), u"Há mais de um registro de %1 para \"%2\": informe o código."_s.arg(
                                         campo.DisplayLabel(), digitado));
}
