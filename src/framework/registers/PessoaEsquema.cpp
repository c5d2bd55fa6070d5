#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The persons the documents name (suppliers, customers, carriers), shared by every company.
// TIPOINSCR tells the kind of INSCRFEDERAL: 1 CPF, 2 CNPJ, 3 CEI/CNO, 4 abroad (no number).
// INSCRPROD is the state registration of a rural producer (PRODUTRURAL '1'); CONTRIBUINTE, when
// set, says whether the person pays ICMS ('1') or not ('0').
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"PESSOA"_s)
        .inteiro(u"CODIGOPESSOA"_s)
        .texto(u"NOMEPESSOA"_s, 100)
        .obrigatoria()
        .texto(u"APELIDOPESSOA"_s, 40)
        .inteiroPequeno(u"TIPOINSCR"_s)
        .obrigatoria()
        .padrao(2)
        .texto(u"INSCRFEDERAL"_s, 18)
        .texto(u"INSCRESTAD"_s, 25)
        .flag(u"PRODUTRURAL"_s)
        .obrigatoria()
        .padrao(false)
        .texto(u"INSCRPROD"_s, 25)
        .texto(u"INSCRMUNIC"_s, 25)
        .texto(u"SUFRAMA"_s, 12)
        .flag(u"CONTRIBUINTE"_s)
        .inteiroPequeno(u"TIPOFORNECEDOR"_s)
        .texto(u"SIGLAESTADO"_s, 2)
        .obrigatoria()
        .inteiro(u"CODIGOMUNIC"_s)
        .inteiro(u"CODIGOPAIS"_s)
        .texto(u"LOGRADPESSOA"_s, 10)
        .texto(u"ENDERECOPESSOA"_s, 60)
        .texto(u"NUMENDERPESSOA"_s, 10)
        .texto(u"COMPLENDERPESSOA"_s, 40)
        .texto(u"BAIRROENDERPESSOA"_s, 40)
        .texto(u"CEPENDERPESSOA"_s, 8)
        .texto(u"DDDFONE"_s, 4)
        .texto(u"NUMEROFONE"_s, 15)
        .texto(u"EMAIL"_s, 100)
        .data(u"DATANASC"_s)
        .texto(u"CODIGOATIVFEDERAL"_s, 9)
        .dataHora(u"DATACADASTRO"_s)
        .chavePrimaria({u"CODIGOPESSOA"_s})
        .indice(u"IXPESSOANOME"_s, {u"NOMEPESSOA"_s})
        .indice(u"IXPESSOAINSCRFEDERAL"_s, {u"INSCRFEDERAL"_s})
        .chaveEstrangeira(u"FKPESSOAESTADO"_s, {u"SIGLAESTADO"_s}, u"ESTADO"_s)
        .chaveEstrangeira(u"FKPESSOAMUNICIPIO"_s, {u"SIGLAESTADO"_s, u"CODIGOMUNIC"_s}, u"MUNICIPIO"_s);
});
}  // namespace
