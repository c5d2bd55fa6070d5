#include "framework/db/Esquema.h"

// The persons the documents name (suppliers, customers, carriers), shared by every company.
// TIPOINSCR tells the kind of INSCRFEDERAL: 1 CPF, 2 CNPJ, 3 CEI/CNO, 4 abroad (no number).
// INSCRPROD is the state registration of a rural producer (PRODUTRURAL '1'); CONTRIBUINTE, when
// set, says whether the person pays ICMS ('1') or not ('0').
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("PESSOA"))
        .inteiro(QStringLiteral("CODIGOPESSOA"))
        .texto(QStringLiteral("NOMEPESSOA"), 100)
        .obrigatoria()
        .texto(QStringLiteral("APELIDOPESSOA"), 40)
        .inteiroPequeno(QStringLiteral("TIPOINSCR"))
        .obrigatoria()
        .padrao(2)
        .texto(QStringLiteral("INSCRFEDERAL"), 18)
        .texto(QStringLiteral("INSCRESTAD"), 25)
        .flag(QStringLiteral("PRODUTRURAL"))
        .obrigatoria()
        .padrao(false)
        .texto(QStringLiteral("INSCRPROD"), 25)
        .texto(QStringLiteral("INSCRMUNIC"), 25)
        .texto(QStringLiteral("SUFRAMA"), 12)
        .flag(QStringLiteral("CONTRIBUINTE"))
        .inteiroPequeno(QStringLiteral("TIPOFORNECEDOR"))
        .texto(QStringLiteral("SIGLAESTADO"), 2)
        .obrigatoria()
        .inteiro(QStringLiteral("CODIGOMUNIC"))
        .inteiro(QStringLiteral("CODIGOPAIS"))
        .texto(QStringLiteral("LOGRADPESSOA"), 10)
        .texto(QStringLiteral("ENDERECOPESSOA"), 60)
        .texto(QStringLiteral("NUMENDERPESSOA"), 10)
        .texto(QStringLiteral("COMPLENDERPESSOA"), 40)
        .texto(QStringLiteral("BAIRROENDERPESSOA"), 40)
        .texto(QStringLiteral("CEPENDERPESSOA"), 8)
        .texto(QStringLiteral("DDDFONE"), 4)
        .texto(QStringLiteral("NUMEROFONE"), 15)
        .texto(QStringLiteral("EMAIL"), 100)
        .data(QStringLiteral("DATANASC"))
        .texto(QStringLiteral("CODIGOATIVFEDERAL"), 9)
        .dataHora(QStringLiteral("DATACADASTRO"))
        .chavePrimaria({QStringLiteral("CODIGOPESSOA")})
        .indice(QStringLiteral("IXPESSOANOME"), {QStringLiteral("NOMEPESSOA")})
        .indice(QStringLiteral("IXPESSOAINSCRFEDERAL"), {QStringLiteral("INSCRFEDERAL")})
        .chaveEstrangeira(QStringLiteral("FKPESSOAESTADO"), {QStringLiteral("SIGLAESTADO")},
                          QStringLiteral("ESTADO"))
        .chaveEstrangeira(QStringLiteral("FKPESSOAMUNICIPIO"),
                          {QStringLiteral("SIGLAESTADO"), QStringLiteral("CODIGOMUNIC")},
                          QStringLiteral("MUNICIPIO"));
});
}  // namespace
