#include "framework/registers/ValidacaoDocumento.h"

#include <initializer_list>

#include "framework/core/Errors.h"

using namespace Qt::StringLiterals;

namespace {

// Letters and digits of a text, upper case.
QString alfanumericos(const QString& texto) {
    QString resultado;
    for (const QChar c : texto.toUpper())
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
            (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            resultado.append(c);
    return resultado;
}

bool soDigitos(QStringView texto) {
    for (const QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return !texto.isEmpty();
}

bool repetido(const QString& texto) {
    return !texto.isEmpty() && texto.count(texto.front()) == texto.size();
}

// A character's value in the check-digit sums: its code less '0' (digits 0 to 9, letters 17 on,
// as the alphanumeric CNPJ counts them).
int valor(const QString& texto, int posicao) {
    return texto.at(posicao).unicode() - '0';
}

// Sum of the characters from `inicio` times the weights, one character per weight.
int soma(const QString& texto, int inicio, std::initializer_list<int> pesos) {
    int total = 0;
    int posicao = inicio;
    for (const int peso : pesos) total += valor(texto, posicao++) * peso;
    return total;
}

// Sum of `quantos` characters from `inicio` with weights falling from `pesoInicial` by one.
int somaDecrescente(const QString& texto, int inicio, int quantos, int pesoInicial) {
    int total = 0;
    for (int i = 0; i < quantos; ++i) total += valor(texto, inicio + i) * (pesoInicial - i);
    return total;
}

// The usual modulo 11 digit: 11 less the remainder, 0 when the remainder is 0 or 1.
int modulo11(int total) {
    const int resto = total % 11;
    return resto < 2 ? 0 : 11 - resto;
}

// ---- Federal registrations ----

struct FormaFederal {
    const char* nome;
    int tamanho;
    const char* mascara;  // '9' and 'A' take the next character
};

FormaFederal forma(TipoInscricao tipo) {
    switch (tipo) {
        case TipoInscricao::CPF:
            return {"CPF", 11, "999.999.999-99"};
        case TipoInscricao::CNPJ:
            return {"CNPJ", 14, "AA.AAA.AAA/AAAA-99"};
        case TipoInscricao::CEI:
            return {"CEI/CNO", 12, "99.999.99999/99"};
        case TipoInscricao::Exterior:
            break;
    }
    return {"", 0, ""};
}

QString aplicarMascara(const QString& caracteres, const char* mascara) {
    QString resultado;
    int proximo = 0;
    for (const char* m = mascara; *m != '\0'; ++m)
        resultado.append(*m == '9' || *m == 'A' ? caracteres.at(proximo++) : QChar::fromLatin1(*m));
    return resultado;
}

bool digitosCNPJ(const QString& c) {
    return modulo11(soma(c, 0, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == valor(c, 12) &&
           modulo11(soma(c, 0, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == valor(c, 13);
}

bool digitosCPF(const QString& c) {
    return modulo11(somaDecrescente(c, 0, 9, 10)) == valor(c, 9) &&
           modulo11(somaDecrescente(c, 0, 10, 11)) == valor(c, 10);
}

// CEI and CNO: the units and tens of the weighted sum are added; the digit completes the
// last figure of that to 10.
bool digitosCEI(const QString& c) {
    const int total = soma(c, 0, {7, 4, 1, 8, 5, 2, 1, 6, 3, 7, 4});
    const int figura = (total % 10 + (total / 10) % 10) % 10;
    return (10 - figura) % 10 == valor(c, 11);
}

// The shape of the characters (count and which may be letters), before the check digits.
bool formaFederalValida(const QString& c, TipoInscricao tipo) {
    if (c.size() != forma(tipo).tamanho) return false;
    if (tipo == TipoInscricao::CNPJ) return soDigitos(QStringView(c).right(2));
    return soDigitos(c);
}

bool inscricaoFederalValida(const QString& texto, TipoInscricao tipo) {
    if (tipo == TipoInscricao::Exterior) return true;
    const QString c = alfanumericos(texto);
    if (!formaFederalValida(c, tipo) || repetido(c)) return false;
    switch (tipo) {
        case TipoInscricao::CPF:
            return digitosCPF(c);
        case TipoInscricao::CNPJ:
            return digitosCNPJ(c);
        case TipoInscricao::CEI:
            return digitosCEI(c);
        case TipoInscricao::Exterior:
            break;
    }
    return true;
}

bool validarOuErro(const QString& texto, TipoInscricao tipo, bool gerarErro) {
    const QString problema = Nutil::problemaInscrFederal(texto, tipo);
    if (problema.isEmpty()) return true;
    if (gerarErro) throw EnError(problema);
    return false;
}

// ---- State registrations ----

enum class Resultado { Valida, Forma, Digito };

Resultado confere(bool digitosCertos) {
    return digitosCertos ? Resultado::Valida : Resultado::Digito;
}

bool temForma(const QString& d, int tamanho, const char* prefixo = "") {
    return d.size() == tamanho && soDigitos(d) && d.startsWith(QLatin1String(prefixo));
}

int digito(const QString& d, int posicao) {
    return valor(d, posicao);
}

// The common rule: one digit, modulo 11 over the others with weights from their count + 1 to 2.
Resultado modulo11Simples(const QString& d, int tamanho, const char* prefixo = "") {
    if (!temForma(d, tamanho, prefixo)) return Resultado::Forma;
    return confere(digito(d, tamanho - 1) == modulo11(somaDecrescente(d, 0, tamanho - 1, tamanho)));
}

// Two digits, each modulo 11 over all the digits before it with the weights given.
Resultado doisDigitos(const QString& d, std::initializer_list<int> pesos1,
                      std::initializer_list<int> pesos2) {
    const int n = static_cast<int>(pesos2.size());
    return confere(digito(d, n - 1) == modulo11(soma(d, 0, pesos1)) &&
                   digito(d, n) == modulo11(soma(d, 0, pesos2)));
}

Resultado regraAC(const QString& d) {
    if (!temForma(d, 13, "01")) return Resultado::Forma;
    return doisDigitos(d, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
}

// AL and RN: the digit is the sum times 10, modulo 11 (10 gives 0).
Resultado vezesDez(const QString& d, int tamanho, const char* prefixo) {
    if (!temForma(d, tamanho, prefixo)) return Resultado::Forma;
    return confere(digito(d, tamanho - 1) == somaDecrescente(d, 0, tamanho - 1, tamanho) * 10 % 11 % 10);
}

Resultado regraAL(const QString& d) {
    return vezesDez(d, 9, "24");
}

// AP: the ranges of numbers add a constant to the sum and choose the digit of remainder 0.
Resultado regraAP(const QString& d) {
    if (!temForma(d, 9, "03")) return Resultado::Forma;
    const int numero = d.left(8).toInt();
    int p = 0;
    int digitoResto0 = 0;
    if (numero <= 3017000) {
        p = 5;
    } else if (numero <= 3019022) {
        p = 9;
        digitoResto0 = 1;
    }
    int dv = 11 - (p + somaDecrescente(d, 0, 8, 9)) % 11;
    if (dv == 10) dv = 0;
    if (dv == 11) dv = digitoResto0;
    return confere(digito(d, 8) == dv);
}

// BA: 8 or 9 digits, the last computed first; modulo 10 or 11 after the digit that tells the kind.
Resultado regraBA(const QString& d) {
    if (!temForma(d, 8) && !temForma(d, 9)) return Resultado::Forma;
    const int base = d.size() - 2;
    const int tipo = digito(d, d.size() == 8 ? 0 : 1);
    const bool onze = tipo == 6 || tipo == 7 || tipo == 9;
    auto calcular = [onze](int total) {
        if (onze) return modulo11(total);
        const int resto = total % 10;
        return resto == 0 ? 0 : 10 - resto;
    };
    const int segundo = calcular(somaDecrescente(d, 0, base, base + 1));
    const int primeiro = calcular(somaDecrescente(d, 0, base, base + 2) + segundo * 2);
    return confere(digito(d, base) == primeiro && digito(d, base + 1) == segundo);
}

Resultado regraDF(const QString& d) {
    if (!temForma(d, 13)) return Resultado::Forma;
    return doisDigitos(d, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
}

// GO: remainder 1 gives 1 in one range of numbers, 0 elsewhere; one number accepts both.
Resultado regraGO(const QString& d) {
    if (!temForma(d, 9)) return Resultado::Forma;
    const int numero = d.left(8).toInt();
    if (numero == 11094402) return confere(digito(d, 8) <= 1);
    const int resto = somaDecrescente(d, 0, 8, 9) % 11;
    int dv = 11 - resto;
    if (resto == 0) dv = 0;
    if (resto == 1) dv = numero >= 10103105 && numero <= 10119997 ? 1 : 0;
    return confere(digito(d, 8) == dv);
}

// MT: 11 digits, shorter numbers completed with zeros on the left.
Resultado regraMT(const QString& d) {
    if (d.size() < 9 || d.size() > 11 || !soDigitos(d)) return Resultado::Forma;
    return modulo11Simples(d.rightJustified(11, u'0'), 11);
}

// MG: the first digit sums the figures of alternate products by 1 and 2 over the number with a
// 0 after the municipality; the second is modulo 11.
Resultado regraMG(const QString& d) {
    if (!temForma(d, 13)) return Resultado::Forma;
    const QString comZero = d.left(3) + u'0' + d.mid(3, 8);
    int total = 0;
    for (int i = 0; i < comZero.size(); ++i) {
        const int produto = valor(comZero, i) * (i % 2 == 0 ? 1 : 2);
        total += produto / 10 + produto % 10;
    }
    const int primeiro = (10 - total % 10) % 10;
    const int segundo = modulo11(soma(d, 0, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3}) + primeiro * 2);
    return confere(digito(d, 11) == primeiro && digito(d, 12) == segundo);
}

Resultado regraPR(const QString& d) {
    if (!temForma(d, 10)) return Resultado::Forma;
    return doisDigitos(d, {3, 2, 7, 6, 5, 4, 3, 2}, {4, 3, 2, 7, 6, 5, 4, 3, 2});
}

// PE: 9 digits with two check digits (eFisco) or the 14 digits of the older register.
Resultado regraPE(const QString& d) {
    if (temForma(d, 9)) {
        return confere(digito(d, 7) == modulo11(somaDecrescente(d, 0, 7, 8)) &&
                       digito(d, 8) == modulo11(somaDecrescente(d, 0, 8, 9)));
    }
    if (!temForma(d, 14)) return Resultado::Forma;
    int dv = 11 - soma(d, 0, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    if (dv > 9) dv -= 10;
    return confere(digito(d, 13) == dv);
}

Resultado regraRJ(const QString& d) {
    if (!temForma(d, 8)) return Resultado::Forma;
    return confere(digito(d, 7) == modulo11(soma(d, 0, {2, 7, 6, 5, 4, 3, 2})));
}

Resultado regraRN(const QString& d) {
    return d.size() == 10 ? vezesDez(d, 10, "20") : vezesDez(d, 9, "20");
}

// RO: 14 digits; the older 9-digit numbers check only the company's five digits.
Resultado regraRO(const QString& d) {
    auto digitoRO = [](int total) {
        const int dv = 11 - total % 11;
        return dv >= 10 ? dv - 10 : dv;
    };
    if (temForma(d, 9)) return confere(digito(d, 8) == digitoRO(somaDecrescente(d, 3, 5, 6)));
    if (!temForma(d, 14)) return Resultado::Forma;
    return confere(digito(d, 13) == digitoRO(soma(d, 0, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})));
}

Resultado regraRR(const QString& d) {
    if (!temForma(d, 9, "24")) return Resultado::Forma;
    return confere(digito(d, 8) == soma(d, 0, {1, 2, 3, 4, 5, 6, 7, 8}) % 9);
}

Resultado regraRS(const QString& d) {
    if (!temForma(d, 10)) return Resultado::Forma;
    return confere(digito(d, 9) == modulo11(soma(d, 0, {2, 9, 8, 7, 6, 5, 4, 3, 2})));
}

// SP: 12 digits with digits at the 9th and 12th places; a rural producer is "P" and 12 digits,
// checked at the 9th.
Resultado regraSP(const QString& d) {
    auto primeiro = [](const QString& n) { return soma(n, 0, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10; };
    if (d.startsWith(u'P')) {
        const QString numero = d.mid(1);
        if (!temForma(numero, 12)) return Resultado::Forma;
        return confere(digito(numero, 8) == primeiro(numero));
    }
    if (!temForma(d, 12)) return Resultado::Forma;
    const int segundo = soma(d, 0, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}) % 11 % 10;
    return confere(digito(d, 8) == primeiro(d) && digito(d, 11) == segundo);
}

// TO: 9 digits; the older 11 digits have the kind at places 3 and 4, out of the sum.
Resultado regraTO(const QString& d) {
    if (temForma(d, 9)) return modulo11Simples(d, 9);
    if (!temForma(d, 11)) return Resultado::Forma;
    static const QStringList tipos = {u"01"_s, u"02"_s, u"03"_s, u"99"_s};
    if (!tipos.contains(d.mid(2, 2))) return Resultado::Forma;
    const QString semTipo = d.left(2) + d.mid(4);
    return confere(digito(d, 10) == modulo11(somaDecrescente(semTipo, 0, 8, 9)));
}

struct RegraEstado {
    const char* sigla;
    const char* forma;  // completes "deve ter ..."
    Resultado (*verificar)(const QString& numero);
    const char* mascaras[2];  // display forms ('9' a digit, others literal); the second may be null
};

const RegraEstado Regras[] = {
    {"AC", "13 dígitos, começando por 01", regraAC, {"99.999.999/999-99"}},
    {"AL", "9 dígitos, começando por 24", regraAL, {"999999999"}},
    {"AP", "9 dígitos, começando por 03", regraAP, {"999999999"}},
    {"AM", "9 dígitos", [](const QString& d) { return modulo11Simples(d, 9); }, {"99.999.999-9"}},
    {"BA", "8 ou 9 dígitos", regraBA, {"999999-99", "9999999-99"}},
    {"CE", "9 dígitos", [](const QString& d) { return modulo11Simples(d, 9); }, {"99999999-9"}},
    {"DF", "13 dígitos", regraDF, {"99999999999-99"}},
    {"ES", "9 dígitos", [](const QString& d) { return modulo11Simples(d, 9); }, {"999.999.99-9"}},
    {"GO", "9 dígitos", regraGO, {"99.999.999-9"}},
    {"MA",
     "9 dígitos, começando por 12",
     [](const QString& d) { return modulo11Simples(d, 9, "12"); },
     {"999999999"}},
    {"MT", "11 dígitos", regraMT, {"9999999999-9"}},
    {"MS", "9 dígitos", [](const QString& d) { return modulo11Simples(d, 9); }, {"99.999.999-9"}},
    {"MG", "13 dígitos", regraMG, {"999.999.999/9999"}},
    {"PA",
     "9 dígitos, começando por 15",
     [](const QString& d) { return modulo11Simples(d, 9, "15"); },
     {"99-999999-9"}},
    {"PB", "9 dígitos", [](const QString& d) { return modulo11Simples(d, 9); }, {"99999999-9"}},
    {"PR", "10 dígitos", regraPR, {"99999999-99"}},
    {"PE", "9 dígitos (ou os 14 do cadastro antigo)", regraPE, {"9999999-99", "99.9.999.9999999-9"}},
    {"PI", "9 dígitos", [](const QString& d) { return modulo11Simples(d, 9); }, {"999999999"}},
    {"RJ", "8 dígitos", regraRJ, {"99.999.99-9"}},
    {"RN", "9 ou 10 dígitos, começando por 20", regraRN, {"99.999.999-9", "99.9.999.999-9"}},
    {"RS", "10 dígitos", regraRS, {"999/9999999"}},
    {"RO", "14 dígitos (ou os 9 do cadastro antigo)", regraRO, {"999.99999-9", "9999999999999-9"}},
    {"RR", "9 dígitos, começando por 24", regraRR, {"99999999-9"}},
    {"SC", "9 dígitos", [](const QString& d) { return modulo11Simples(d, 9); }, {"999.999.999"}},
    {"SP", "12 dígitos (produtor rural: P e 12 dígitos)", regraSP, {"999.999.999.999", "P-99999999.9/999"}},
    {"SE", "9 dígitos", [](const QString& d) { return modulo11Simples(d, 9); }, {"99999999-9"}},
    {"TO", "9 dígitos (ou os 11 do cadastro antigo)", regraTO, {"99999999-9", "99.99.999999-9"}},
};

const RegraEstado* regraDe(const QString& siglaEstado) {
    const QString sigla = siglaEstado.trimmed().toUpper();
    for (const RegraEstado& regra : Regras)
        if (sigla == QLatin1String(regra.sigla)) return &regra;
    return nullptr;
}

const QString Isento = u"ISENTO"_s;

}  // namespace

namespace Nutil {

bool ValidarCNPJ(const QString& cnpj, bool gerarErro) {
    return validarOuErro(cnpj, TipoInscricao::CNPJ, gerarErro);
}

bool ValidarCPF(const QString& cpf, bool gerarErro) {
    return validarOuErro(cpf, TipoInscricao::CPF, gerarErro);
}

bool ValidarCEI(const QString& cei, bool gerarErro) {
    return validarOuErro(cei, TipoInscricao::CEI, gerarErro);
}

bool ValidarInscrFederal(const QString& inscricao, TipoInscricao tipo) {
    return inscricaoFederalValida(inscricao, tipo);
}

QString problemaInscrFederal(const QString& inscricao, TipoInscricao tipo) {
    if (tipo == TipoInscricao::Exterior) return QString();
    const FormaFederal f = forma(tipo);
    const QString nome = QString::fromLatin1(f.nome);
    const QString c = alfanumericos(inscricao);
    if (c.isEmpty()) return u"Informe o %1."_s.arg(nome);
    if (!formaFederalValida(c, tipo)) {
        const QString caracteres =
            tipo == TipoInscricao::CNPJ
                ? u"14 caracteres (números, ou letras e números nos 12 primeiros e números nos "
                  "2 últimos)"_s
                : u"%1 dígitos"_s.arg(f.tamanho);
        return u"O %1 deve ter %2; foi informado \"%3\"."_s.arg(nome, caracteres, inscricao.trimmed());
    }
    if (!inscricaoFederalValida(c, tipo))
        return u"O %1 %2 não é válido: os dígitos verificadores não conferem. Confira o número "
               "digitado."_s.arg(nome, aplicarMascara(c, f.mascara));
    return QString();
}

}  // namespace Nutil

namespace Nutilmascara {

QString FormatarInscrFederal(const QString& inscricao, TipoInscricao tipo) {
    const QString c = alfanumericos(inscricao);
    if (tipo == TipoInscricao::Exterior || !formaFederalValida(c, tipo)) return inscricao.trimmed();
    return aplicarMascara(c, forma(tipo).mascara);
}

}  // namespace Nutilmascara

namespace Trusksfuncoes_u {

QString limparInscricaoEstadual(const QString& inscricao) {
    return alfanumericos(inscricao);
}

QString problemaInscricaoEstadual(const QString& inscricao, const QString& siglaEstado) {
    const QString numero = limparInscricaoEstadual(inscricao);
    if (numero.isEmpty() || numero == Isento) return QString();
    const RegraEstado* regra = regraDe(siglaEstado);
    if (!regra) {
        if (soDigitos(numero) && numero.size() >= 2 && numero.size() <= 14) return QString();
        return u"A inscrição estadual deve ter de 2 a 14 dígitos, ou ser ISENTO; foi informado "
               "\"%1\"."_s.arg(inscricao.trimmed());
    }
    switch (regra->verificar(numero)) {
        case Resultado::Valida:
            return QString();
        case Resultado::Forma:
            return u"A inscrição estadual de %1 deve ter %2, ou ser ISENTO; foi informado \"%3\"."_s.arg(
                QString::fromLatin1(regra->sigla), QString::fromUtf8(regra->forma), inscricao.trimmed());
        case Resultado::Digito:
            break;
    }
    return u"A inscrição estadual %1 não é válida para %2: o dígito verificador não confere. Confira "
           "o número digitado."_s.arg(FormatarInscricaoEstadual(numero, siglaEstado),
                                      QString::fromLatin1(regra->sigla));
}

int ValidarInscrEstSINTEGRA(const QString& inscricao, const QString& mascara, const QString& siglaEstado,
                            bool exigirPreenchida) {
    Q_UNUSED(mascara)
    if (exigirPreenchida && limparInscricaoEstadual(inscricao).isEmpty()) return 0;
    return problemaInscricaoEstadual(inscricao, siglaEstado).isEmpty() ? 1 : 0;
}

QString FormatarInscricaoEstadual(const QString& inscricao, const QString& siglaEstado) {
    const QString numero = limparInscricaoEstadual(inscricao);
    const RegraEstado* regra = regraDe(siglaEstado);
    if (!regra) return numero;
    const bool produtor = numero.startsWith(u'P');
    const QString digitos = produtor ? numero.mid(1) : numero;
    if (!soDigitos(digitos)) return numero;
    for (const char* mascara : regra->mascaras) {
        if (!mascara) continue;
        const QString texto = QString::fromLatin1(mascara);
        if (texto.startsWith(u'P') != produtor || texto.count(u'9') != digitos.size()) continue;
        return aplicarMascara(digitos, mascara);
    }
    return numero;
}

QStringList estadosComRegraInscricao() {
    QStringList siglas;
    for (const RegraEstado& regra : Regras) siglas.append(QString::fromLatin1(regra.sigla));
    return siglas;
}

}  // namespace Trusksfuncoes_u
