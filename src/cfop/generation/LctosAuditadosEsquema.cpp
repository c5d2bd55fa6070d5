#include "framework/db/Esquema.h"

// The digital audit's marks on document items: one row per item line (company, establishment,
// document key, sequence of the item, PIS/COFINS or ST line), each mark 1 while the audit's
// verdict on that tax stands and 0 once it no longer does.
namespace {
void declararMarcas(EsquemaBanco& esquema, const char* tabela, const char* chave, const char* chaveEstab,
                    std::initializer_list<const char*> marcas) {
    DefinicaoTabela& t = esquema.tabela(tabela);
    t.inteiroPequeno("CODIGOEMPRESA")
        .inteiroPequeno("CODIGOESTAB")
        .inteiroGrande(chave)
        .inteiroPequeno("SEQ");
    for (const char* marca : marcas) t.inteiroPequeno(marca).obrigatoria().padrao(0);
    t.chavePrimaria({"CODIGOEMPRESA", "CODIGOESTAB", chave, "SEQ"})
        .chaveEstrangeira(chaveEstab, {"CODIGOEMPRESA", "CODIGOESTAB"}, "ESTAB");
}

const RegistroEsquema registro([](EsquemaBanco& esquema) {
    declararMarcas(esquema, "AUDITORLCTOFISENTPRODUTO", "CHAVELCTOFISENT", "FKAUDITENTPRODUTOESTAB",
                   {"AUDITADOICMS", "AUDITADOIPI", "AUDITADOST"});
    declararMarcas(esquema, "AUDITORLCTOFISSAIPRODUTO", "CHAVELCTOFISSAI", "FKAUDITSAIPRODUTOESTAB",
                   {"AUDITADOICMS", "AUDITADOIPI", "AUDITADOST"});
    declararMarcas(esquema, "AUDITORLCTOFISENTPISCOFINS", "CHAVELCTOFISENT", "FKAUDITENTPISCOFINSESTAB",
                   {"AUDITADOPISCOFINS"});
    declararMarcas(esquema, "AUDITORLCTOFISSAIPISCOFINS", "CHAVELCTOFISSAI", "FKAUDITSAIPISCOFINSESTAB",
                   {"AUDITADOPISCOFINS"});
    declararMarcas(esquema, "AUDITORLCTOFISENTSUBSTRIBUT", "CHAVELCTOFISENT", "FKAUDITENTSUBSTRIBUTESTAB",
                   {"AUDITADODIFAL", "AUDITADOSUBTRIB", "AUDITADOPRECOPAUTA"});
    declararMarcas(esquema, "AUDITORLCTOFISSAISUBSTRIBUT", "CHAVELCTOFISSAI", "FKAUDITSAISUBSTRIBUTESTAB",
                   {"AUDITADOSUBTRIB", "AUDITADOPRECOPAUTA"});
});
}  // namespace
