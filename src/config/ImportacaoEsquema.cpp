#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The named import configurations of each company (SPED Fiscal, SEF II, NF-e and CT-e, which BP-e
// shares) that an establishment's configuration chooses from. The importers add the columns of
// their rules.
namespace {

void configuracaoImportacao(EsquemaBanco& esquema, const char* tabela, const char* sequencia,
                            const char* descricao) {
    const QString nome = QString::fromLatin1(tabela);
    esquema.tabela(nome)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .inteiroPequeno(QString::fromLatin1(sequencia))
        .texto(QString::fromLatin1(descricao), 100)
        .obrigatoria()
        .chavePrimaria({u"CODIGOEMPRESA"_s, QString::fromLatin1(sequencia)})
        .chaveEstrangeira(u"FK"_s + nome + u"EMPRESA"_s, {u"CODIGOEMPRESA"_s}, u"EMPRESA"_s, {},
                          AcaoExclusao::Cascata);
}

const RegistroEsquema registro([](EsquemaBanco& esquema) {
    configuracaoImportacao(esquema, "CFGIMPSPEDFIS", "SEQCFGIMPSPEDFIS", "DESCRCFGIMPSPEDFIS");
    configuracaoImportacao(esquema, "CFGIMPSEFII", "SEQ", "DESCRICAO");
    configuracaoImportacao(esquema, "CFGIMPNFE", "SEQCFGIMPNFE", "DESCRCFGIMPNFE");
    configuracaoImportacao(esquema, "CFGIMPCTE", "SEQCFGIMPCTE", "DESCRCFGIMPCTE");
});

}  // namespace
