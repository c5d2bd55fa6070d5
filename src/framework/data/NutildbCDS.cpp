#include "framework/data/NutildbCDS.h"

#include <QRegularExpression>

#include "framework/core/Errors.h"
#include "framework/dataset/Definicao.h"
#include "framework/dataset/TnClientDataSet.h"

using namespace Qt::StringLiterals;

namespace Nutildb {

namespace {

TResolvedorLookup& resolvedorLookup() {
    static TResolvedorLookup resolvedor;
    return resolvedor;
}

QStringList nomesDaLista(const QString& lista) {
    QStringList nomes;
    for (const QString& parte : lista.split(u';', Qt::SkipEmptyParts)) {
        const QString nome = parte.trimmed();
        if (!nome.isEmpty()) nomes.append(nome);
    }
    return nomes;
}

}  // namespace

std::unique_ptr<TnClientDataSet> ExecutarSQL(const QString& sql, const ValoresSql& valores,
                                             const OpcoesSQL& opcoes) {
    auto dataSet = std::make_unique<TnClientDataSetSQL>(sql, valores, opcoes);
    dataSet->Open();
    if (!opcoes.IndexFieldNames.isEmpty()) {
        dataSet->SetIndexFieldNames(opcoes.IndexFieldNames);
        dataSet->First();
    }
    return dataSet;
}

std::unique_ptr<TnClientDataSet> ExecutarSQLRO(const QString& sql, const ValoresSql& valores) {
    OpcoesSQL opcoes;
    opcoes.LeituraConsistente = true;
    return ExecutarSQL(sql, valores, opcoes);
}

std::unique_ptr<TnClientDataSet> ExecutarSQLROnCDS(const QString& sql, const ValoresSql& valores) {
    return ExecutarSQLRO(sql, valores);
}

void RefreshSQL(TnClientDataSet& dataSet, const ValoresSql& valores) {
    auto* consulta = dynamic_cast<TnClientDataSetSQL*>(&dataSet);
    if (!consulta)
        throw EnError(u"O conjunto de dados %1 não veio de uma consulta e não pode ser reexecutado."_s.arg(
            dataSet.Name().isEmpty() ? u"(sem nome)"_s : dataSet.Name()));
    consulta->Reexecutar(valores);
}

void RefreshSQL(std::unique_ptr<TnClientDataSet>& cursor, const QString& sql, const ValoresSql& valores,
                const OpcoesSQL& opcoes) {
    if (!cursor) {
        cursor = ExecutarSQL(sql, valores, opcoes);
        return;
    }
    auto* consulta = dynamic_cast<TnClientDataSetSQL*>(cursor.get());
    if (!consulta) {
        RefreshSQL(*cursor, valores);  // raises the message of a dataset that is no query
        return;
    }
    consulta->Reexecutar(sql, valores);
}

void DestruirSQL(std::unique_ptr<TnClientDataSet>& dataSet) {
    dataSet.reset();
}

QString ArrumarIsNull(const QString& filtro) {
    static const QRegularExpression comparacao(u"\\s*(<>|!=|=)\\s*NULL\\b"_s,
                                               QRegularExpression::CaseInsensitiveOption);
    QString resultado;
    resultado.reserve(filtro.size() + 16);
    qsizetype inicio = 0;
    while (inicio < filtro.size()) {
        // Outside quotes up to the next quote; a quoted text (quotes doubled inside) as it is.
        qsizetype aspas = filtro.indexOf(u'\'', inicio);
        if (aspas < 0) aspas = filtro.size();
        QString trecho = filtro.mid(inicio, aspas - inicio);
        QRegularExpressionMatchIterator it = comparacao.globalMatch(trecho);
        QString convertido;
        qsizetype ultimo = 0;
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            convertido += trecho.mid(ultimo, m.capturedStart() - ultimo);
            convertido += m.captured(1) == u"="_s ? u" is null"_s : u" is not null"_s;
            ultimo = m.capturedEnd();
        }
        convertido += trecho.mid(ultimo);
        resultado += convertido;
        if (aspas >= filtro.size()) break;
        qsizetype fim = aspas + 1;
        while (fim < filtro.size()) {
            if (filtro.at(fim) == u'\'') {
                if (fim + 1 < filtro.size() && filtro.at(fim + 1) == u'\'') {
                    fim += 2;
                    continue;
                }
                break;
            }
            ++fim;
        }
        fim = std::min(fim + 1, filtro.size());
        resultado += filtro.mid(aspas, fim - aspas);
        inicio = fim;
    }
    return resultado;
}

int AddFieldLookup(TnClientDataSet& dataSet) {
    const TResolvedorLookup& resolver = resolvedorLookup();
    if (!resolver) return 0;
    int adicionados = 0;
    // The loop adds fields; the data fields to look at are those that were there before.
    std::vector<TnField*> origens;
    for (int i = 0; i < dataSet.FieldCount(); ++i)
        if (dataSet.Fields(i).FieldKind() == fkData && dataSet.Fields(i).Definicao())
            origens.push_back(&dataSet.Fields(i));
    for (TnField* origem : origens) {
        const TnDefinicao& definicao = *origem->Definicao();
        const QString nomeLookup = definicao.LinkLookupDataSetNome().trimmed();
        const QStringList resultados = nomesDaLista(definicao.LinkLookupResultField());
        if (nomeLookup.isEmpty() || resultados.isEmpty()) continue;
        const QStringList chaves = definicao.ChavesLigacao(origem->FieldName());
        const QStringList chavesLookup = definicao.ChavesLookup(origem->FieldName());
        bool chavesPresentes = chaves.size() == chavesLookup.size();
        for (const QString& chave : chaves) chavesPresentes = chavesPresentes && dataSet.FindField(chave);
        if (!chavesPresentes) continue;
        TnClientDataSet* lookup = resolver(nomeLookup);
        if (!lookup) continue;
        for (const QString& resultado : resultados) {
            if (dataSet.FindField(resultado)) continue;
            const TnField* fonte = lookup->FindField(resultado);
            if (!fonte) continue;
            dataSet.AddLookupField(fonte->FieldName(), fonte->DataType(), fonte->Size(), chaves.join(u';'),
                                   lookup, chavesLookup.join(u';'), fonte->FieldName());
            ++adicionados;
        }
    }
    return adicionados;
}

void SetResolvedorLookup(TResolvedorLookup resolvedor) {
    resolvedorLookup() = std::move(resolvedor);
}

}  // namespace Nutildb
