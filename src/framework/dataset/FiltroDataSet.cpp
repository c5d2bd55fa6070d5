#include "framework/dataset/FiltroDataSet.h"

#include <QStringList>
#include <map>
#include <vector>

#include "framework/core/Errors.h"
#include "framework/dataset/IndiceDataSet.h"

using namespace Qt::StringLiterals;

namespace {

enum class Tri : quint8 { Falso, Verdadeiro, Desconhecido };

Tri deBool(bool value) {
    return value ? Tri::Verdadeiro : Tri::Falso;
}

enum class TipoToken {
    Fim,
    Nome,
    NomeDelimitado,
    Texto,
    Numero,
    Operador,
    AbreParentese,
    FechaParentese,
    Virgula
};

struct Token {
    TipoToken tipo = TipoToken::Fim;
    QString texto;          // name, literal text, number as written, operator
    qsizetype posicao = 0;  // 0-based
};

bool inicioDeNome(QChar c) {
    return c.isLetter() || c == u'_';
}

bool parteDeNome(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'$';
}

}  // namespace

// A node of the condition or of an operand.
struct FiltroDataSet::No {
    enum class Tipo {
        Ou,
        E,
        Nao,
        Comparacao,
        EhNulo,
        Em,
        Entre,
        Como,
        Logico,
        // operands
        Campo,
        Constante,
        Maiusculas,
        Minusculas,
        Aparar,
        Negativo
    };
    Tipo tipo;
    std::vector<std::unique_ptr<No>> filhos;
    enum class Op : quint8 { Igual, Diferente, Menor, MenorIgual, Maior, MaiorIgual } operador = Op::Igual;
    bool negado = false;
    bool prefixo = false;  // "= 'AB*'": compare as a prefix
    int campo = -1;
    TFieldType tipoCampo = ftUnknown;
    QVariant constante;
    QString textoNumero;  // a number literal as written
    qsizetype posicao = 0;
    mutable QVariant rascunho;

    explicit No(Tipo t) : tipo(t) {}
};

namespace {

using No = FiltroDataSet::No;

class Analisador {
  public:
    Analisador(const QString& texto, const FiltroDataSet::Resolvedor* resolvedor,
               FiltroDataSet::Opcoes opcoes)
        : texto_(texto), resolvedor_(resolvedor), opcoes_(opcoes) {
        lerTokens();
    }

    std::unique_ptr<No> analisar() {
        auto raiz = condicao();
        if (atual().tipo != TipoToken::Fim) erro(atual().posicao, u"esperava o fim do filtro"_s);
        return raiz;
    }

  private:
    [[noreturn]] void erro(qsizetype posicao, const QString& motivo) const {
        throw EnError(
            u"Filtro inválido na posição %1: %2. Filtro: \"%3\""_s.arg(posicao + 1).arg(motivo, texto_));
    }

    void lerTokens() {
        const qsizetype n = texto_.size();
        qsizetype i = 0;
        while (i < n) {
            const QChar c = texto_[i];
            if (c.isSpace()) {
                ++i;
                continue;
            }
            Token token;
            token.posicao = i;
            if (c == u'\'') {
                QString valor;
                ++i;
                bool fechado = false;
                while (i < n) {
                    if (texto_[i] == u'\'') {
                        if (i + 1 < n && texto_[i + 1] == u'\'') {
                            valor.append(u'\'');
                            i += 2;
                            continue;
                        }
                        fechado = true;
                        ++i;
                        break;
                    }
                    valor.append(texto_[i++]);
                }
                if (!fechado) erro(token.posicao, u"texto sem o apóstrofo de fechamento"_s);
                token.tipo = TipoToken::Texto;
                token.texto = valor;
            } else if (c == u'[' || c == u'"') {
                const QChar fim = c == u'[' ? QLatin1Char(']') : QLatin1Char('"');
                const qsizetype fechamento = texto_.indexOf(fim, i + 1);
                if (fechamento < 0) erro(token.posicao, u"nome de campo sem o delimitador de fechamento"_s);
                token.tipo = TipoToken::NomeDelimitado;
                token.texto = texto_.mid(i + 1, fechamento - i - 1);
                i = fechamento + 1;
            } else if (c.isDigit() || (c == u'.' && i + 1 < n && texto_[i + 1].isDigit())) {
                qsizetype j = i;
                while (j < n && texto_[j].isDigit()) ++j;
                if (j < n && texto_[j] == u'.') {
                    ++j;
                    while (j < n && texto_[j].isDigit()) ++j;
                }
                if (j < n && (texto_[j] == u'e' || texto_[j] == u'E')) {
                    qsizetype k = j + 1;
                    if (k < n && (texto_[k] == u'+' || texto_[k] == u'-')) ++k;
                    if (k < n && texto_[k].isDigit()) {
                        while (k < n && texto_[k].isDigit()) ++k;
                        j = k;
                    }
                }
                if (j < n && inicioDeNome(texto_[j])) erro(j, u"número mal formado"_s);
                token.tipo = TipoToken::Numero;
                token.texto = texto_.mid(i, j - i);
                i = j;
            } else if (inicioDeNome(c)) {
                qsizetype j = i + 1;
                while (j < n && parteDeNome(texto_[j])) ++j;
                token.tipo = TipoToken::Nome;
                token.texto = texto_.mid(i, j - i);
                i = j;
            } else if (c == u'(') {
                token.tipo = TipoToken::AbreParentese;
                ++i;
            } else if (c == u')') {
                token.tipo = TipoToken::FechaParentese;
                ++i;
            } else if (c == u',') {
                token.tipo = TipoToken::Virgula;
                ++i;
            } else if (c == u'=') {
                token.tipo = TipoToken::Operador;
                token.texto = u"="_s;
                ++i;
            } else if (c == u'<' || c == u'>' || c == u'!') {
                QString op(c);
                if (i + 1 < n && (texto_[i + 1] == u'=' || (c == u'<' && texto_[i + 1] == u'>'))) {
                    op.append(texto_[i + 1]);
                }
                if (op == u"!"_s) erro(i, u"caractere inesperado \"!\""_s);
                if (op == u"!="_s) op = u"<>"_s;
                token.tipo = TipoToken::Operador;
                token.texto = op;
                i += op.size();
            } else if (c == u'-') {
                token.tipo = TipoToken::Operador;
                token.texto = u"-"_s;
                ++i;
            } else {
                erro(i, u"caractere inesperado \"%1\""_s.arg(c));
            }
            tokens_.push_back(token);
        }
        Token fim;
        fim.posicao = n;
        tokens_.push_back(fim);
    }

    const Token& atual() const { return tokens_[indice_]; }
    const Token& seguinte() const { return tokens_[std::min(indice_ + 1, tokens_.size() - 1)]; }
    void avancar() {
        if (indice_ + 1 < tokens_.size()) ++indice_;
    }

    bool ehPalavra(const Token& token, const char* palavra) const {
        return token.tipo == TipoToken::Nome &&
               token.texto.compare(QLatin1String(palavra), Qt::CaseInsensitive) == 0;
    }
    bool aceitar(const char* palavra) {
        if (!ehPalavra(atual(), palavra)) return false;
        avancar();
        return true;
    }
    void exigir(TipoToken tipo, const QString& descricao) {
        if (atual().tipo != tipo) erro(atual().posicao, u"esperava %1"_s.arg(descricao));
        avancar();
    }

    std::unique_ptr<No> condicao() {
        auto esquerda = termo();
        if (!ehPalavra(atual(), "or")) return esquerda;
        auto no = std::make_unique<No>(No::Tipo::Ou);
        no->filhos.push_back(std::move(esquerda));
        while (aceitar("or")) no->filhos.push_back(termo());
        return no;
    }

    std::unique_ptr<No> termo() {
        auto esquerda = fator();
        if (!ehPalavra(atual(), "and")) return esquerda;
        auto no = std::make_unique<No>(No::Tipo::E);
        no->filhos.push_back(std::move(esquerda));
        while (aceitar("and")) no->filhos.push_back(fator());
        return no;
    }

    std::unique_ptr<No> fator() {
        if (aceitar("not")) {
            auto no = std::make_unique<No>(No::Tipo::Nao);
            no->filhos.push_back(fator());
            return no;
        }
        if (atual().tipo == TipoToken::AbreParentese) {
            avancar();
            auto interno = condicao();
            exigir(TipoToken::FechaParentese, u"\")\""_s);
            return interno;
        }
        return predicado();
    }

    std::unique_ptr<No> predicado() {
        const qsizetype inicio = atual().posicao;
        auto esquerda = operando();
        const Token& token = atual();
        if (token.tipo == TipoToken::Operador && token.texto != u"-"_s) {
            auto no = std::make_unique<No>(No::Tipo::Comparacao);
            no->operador = token.texto == u"="_s    ? No::Op::Igual
                           : token.texto == u"<>"_s ? No::Op::Diferente
                           : token.texto == u"<"_s  ? No::Op::Menor
                           : token.texto == u"<="_s ? No::Op::MenorIgual
                           : token.texto == u">"_s  ? No::Op::Maior
                                                    : No::Op::MaiorIgual;
            no->posicao = token.posicao;
            avancar();
            auto direita = operando();
            coagir(*esquerda, *direita);
            coagir(*direita, *esquerda);
            if ((no->operador == No::Op::Igual || no->operador == No::Op::Diferente) && !opcoes_.semParcial) {
                for (int lado = 0; lado < 2; ++lado) {
                    No& constante = lado == 0 ? *direita : *esquerda;
                    const No& outro = lado == 0 ? *esquerda : *direita;
                    if (constante.tipo == No::Tipo::Constante && ehTexto(outro) &&
                        constante.constante.metaType() == QMetaType::fromType<QString>()) {
                        QString valor = constante.constante.toString();
                        if (valor.endsWith(u'*')) {
                            valor.chop(1);
                            constante.constante = valor;
                            no->prefixo = true;
                            if (lado == 1) std::swap(esquerda, direita);
                            break;
                        }
                    }
                }
            }
            no->filhos.push_back(std::move(esquerda));
            no->filhos.push_back(std::move(direita));
            return no;
        }
        if (ehPalavra(token, "is")) {
            avancar();
            auto no = std::make_unique<No>(No::Tipo::EhNulo);
            no->negado = aceitar("not");
            if (!aceitar("null")) erro(atual().posicao, u"esperava NULL depois de IS"_s);
            no->filhos.push_back(std::move(esquerda));
            return no;
        }
        bool negado = false;
        if (ehPalavra(token, "not") && (ehPalavra(seguinte(), "in") || ehPalavra(seguinte(), "between") ||
                                        ehPalavra(seguinte(), "like"))) {
            negado = true;
            avancar();
        }
        if (aceitar("in")) {
            auto no = std::make_unique<No>(No::Tipo::Em);
            no->negado = negado;
            exigir(TipoToken::AbreParentese, u"\"(\" depois de IN"_s);
            std::vector<std::unique_ptr<No>> itens;
            while (true) {
                auto item = operando();
                coagir(*item, *esquerda);
                itens.push_back(std::move(item));
                if (atual().tipo == TipoToken::Virgula) {
                    avancar();
                    continue;
                }
                exigir(TipoToken::FechaParentese, u"\",\" ou \")\" na lista de IN"_s);
                break;
            }
            no->filhos.push_back(std::move(esquerda));
            for (auto& item : itens) no->filhos.push_back(std::move(item));
            return no;
        }
        if (aceitar("between")) {
            auto no = std::make_unique<No>(No::Tipo::Entre);
            no->negado = negado;
            auto minimo = operando();
            if (!aceitar("and")) erro(atual().posicao, u"esperava AND em BETWEEN"_s);
            auto maximo = operando();
            coagir(*minimo, *esquerda);
            coagir(*maximo, *esquerda);
            no->filhos.push_back(std::move(esquerda));
            no->filhos.push_back(std::move(minimo));
            no->filhos.push_back(std::move(maximo));
            return no;
        }
        if (aceitar("like")) {
            auto no = std::make_unique<No>(No::Tipo::Como);
            no->negado = negado;
            no->filhos.push_back(std::move(esquerda));
            no->filhos.push_back(operando());
            return no;
        }
        if (negado) erro(token.posicao, u"esperava IN, BETWEEN ou LIKE depois de NOT"_s);
        // A lone operand must be a truth value.
        const bool logico = (esquerda->tipo == No::Tipo::Campo && esquerda->tipoCampo == ftBoolean) ||
                            (esquerda->tipo == No::Tipo::Constante &&
                             esquerda->constante.metaType() == QMetaType::fromType<bool>());
        if (!logico)
            erro(token.tipo == TipoToken::Fim ? inicio : token.posicao,
                 u"esperava um operador de comparação"_s);
        auto no = std::make_unique<No>(No::Tipo::Logico);
        no->filhos.push_back(std::move(esquerda));
        return no;
    }

    static bool ehTexto(const No& no) {
        if (no.tipo == No::Tipo::Campo)
            return no.tipoCampo == ftString || no.tipoCampo == ftFixedChar || no.tipoCampo == ftMemo;
        return no.tipo == No::Tipo::Maiusculas || no.tipo == No::Tipo::Minusculas ||
               no.tipo == No::Tipo::Aparar;
    }

    // A literal compared with a field takes the field's type.
    void coagir(No& literal, const No& campo) {
        if (literal.tipo != No::Tipo::Constante || !literal.constante.isValid() ||
            campo.tipo != No::Tipo::Campo || campo.tipoCampo == ftUnknown)
            return;
        const TFieldType tipo = campo.tipoCampo;
        const QVariant& valor = literal.constante;
        const bool texto = valor.metaType() == QMetaType::fromType<QString>();
        switch (tipo) {
            case ftString:
            case ftFixedChar:
            case ftMemo:
                if (!texto) {
                    literal.constante =
                        literal.textoNumero.isEmpty() ? valor.toString() : literal.textoNumero;
                }
                return;
            case ftSmallint:
            case ftInteger:
            case ftLargeint:
            case ftFloat:
            case ftCurrency:
            case ftFMTBcd:
                if (!texto) {
                    // Numbers compare as numbers whatever their kind; a literal that the field's
                    // type holds exactly takes that type, so that rows compare without converting.
                    if (auto convertido = vorb::field_value::converter(valor, tipo)) {
                        if (vorb::dataset_cells::compararMisto(*convertido, valor, false) == 0)
                            literal.constante = *convertido;
                    }
                    return;
                }
                break;
            case ftDate:
            case ftTimeStamp:
                if (texto && valor.toString().contains(u':')) {
                    if (auto convertido = vorb::field_value::converter(valor, ftTimeStamp)) {
                        literal.constante = *convertido;
                        return;
                    }
                }
                break;
            default:
                break;
        }
        auto convertido = vorb::field_value::converter(valor, tipo);
        if (!convertido)
            erro(literal.posicao, u"o valor '%1' não combina com o campo %2 (%3)"_s.arg(
                                      valor.toString(), nomeCampo(campo), FieldTypeName(tipo)));
        literal.constante = *convertido;
    }

    QString nomeCampo(const No& campo) const {
        const auto it = nomes_.find(campo.campo);
        return it == nomes_.end() ? QString() : it->second;
    }

    std::unique_ptr<No> operando() {
        const Token token = atual();
        if (token.tipo == TipoToken::Operador && token.texto == u"-"_s) {
            avancar();
            auto interno = operando();
            if (interno->tipo == No::Tipo::Constante && interno->textoNumero.size()) {
                interno->textoNumero.prepend(u'-');
                interno->constante = numero(interno->textoNumero, token.posicao);
                interno->posicao = token.posicao;
                return interno;
            }
            auto no = std::make_unique<No>(No::Tipo::Negativo);
            no->posicao = token.posicao;
            no->filhos.push_back(std::move(interno));
            return no;
        }
        switch (token.tipo) {
            case TipoToken::Texto: {
                avancar();
                auto no = std::make_unique<No>(No::Tipo::Constante);
                no->constante = token.texto;
                no->posicao = token.posicao;
                return no;
            }
            case TipoToken::Numero: {
                avancar();
                auto no = std::make_unique<No>(No::Tipo::Constante);
                no->textoNumero = token.texto;
                no->constante = numero(token.texto, token.posicao);
                no->posicao = token.posicao;
                return no;
            }
            case TipoToken::NomeDelimitado:
                avancar();
                return campo(token.texto, token.posicao);
            case TipoToken::Nome: {
                if (ehPalavra(token, "null")) {
                    avancar();
                    auto no = std::make_unique<No>(No::Tipo::Constante);
                    no->posicao = token.posicao;
                    return no;
                }
                if (ehPalavra(token, "true") || ehPalavra(token, "false")) {
                    avancar();
                    auto no = std::make_unique<No>(No::Tipo::Constante);
                    no->constante = ehPalavra(token, "true");
                    no->posicao = token.posicao;
                    return no;
                }
                for (const char* reservada : {"and", "or", "not", "is", "in", "between", "like"}) {
                    if (ehPalavra(token, reservada))
                        erro(token.posicao,
                             u"esperava um campo ou um valor antes de \"%1\""_s.arg(token.texto));
                }
                if (seguinte().tipo == TipoToken::AbreParentese) {
                    No::Tipo funcao;
                    if (ehPalavra(token, "upper"))
                        funcao = No::Tipo::Maiusculas;
                    else if (ehPalavra(token, "lower"))
                        funcao = No::Tipo::Minusculas;
                    else if (ehPalavra(token, "trim"))
                        funcao = No::Tipo::Aparar;
                    else
                        erro(token.posicao, u"função desconhecida \"%1\""_s.arg(token.texto));
                    avancar();
                    avancar();
                    auto no = std::make_unique<No>(funcao);
                    no->posicao = token.posicao;
                    no->filhos.push_back(operando());
                    exigir(TipoToken::FechaParentese,
                           u"\")\" ao fim dos argumentos de %1"_s.arg(token.texto));
                    return no;
                }
                avancar();
                return campo(token.texto, token.posicao);
            }
            case TipoToken::Fim:
                erro(token.posicao, u"o filtro terminou onde se esperava um campo ou um valor"_s);
            default:
                erro(token.posicao, u"esperava um campo ou um valor"_s);
        }
    }

    QVariant numero(const QString& texto, qsizetype posicao) const {
        bool ok = false;
        const qlonglong inteiro = texto.toLongLong(&ok);
        if (ok) return inteiro;
        if (!texto.contains(u'e') && !texto.contains(u'E')) {
            if (auto decimal = Bcd::tryFromString(texto)) return QVariant::fromValue(*decimal);
        }
        const double real = texto.toDouble(&ok);
        if (!ok) erro(posicao, u"número inválido \"%1\""_s.arg(texto));
        return real;
    }

    std::unique_ptr<No> campo(const QString& nome, qsizetype posicao) {
        auto no = std::make_unique<No>(No::Tipo::Campo);
        no->posicao = posicao;
        if (!resolvedor_) {
            no->tipoCampo = ftUnknown;
            return no;
        }
        const auto resolvido = (*resolvedor_)(nome);
        if (!resolvido) erro(posicao, u"campo \"%1\" não encontrado"_s.arg(nome));
        no->campo = resolvido->indice;
        no->tipoCampo = resolvido->tipo;
        nomes_[resolvido->indice] = nome;
        return no;
    }

    QString texto_;
    const FiltroDataSet::Resolvedor* resolvedor_;
    FiltroDataSet::Opcoes opcoes_;
    std::vector<Token> tokens_;
    size_t indice_ = 0;
    std::map<int, QString> nomes_;
};

// Evaluation.

class Avaliador {
  public:
    Avaliador(const FiltroDataSet::Leitor& leitor, bool semCaixa) : leitor_(leitor), semCaixa_(semCaixa) {}

    Tri condicao(const No& no) const {
        switch (no.tipo) {
            case No::Tipo::Ou: {
                Tri resultado = Tri::Falso;
                for (const auto& filho : no.filhos) {
                    const Tri r = condicao(*filho);
                    if (r == Tri::Verdadeiro) return Tri::Verdadeiro;
                    if (r == Tri::Desconhecido) resultado = Tri::Desconhecido;
                }
                return resultado;
            }
            case No::Tipo::E: {
                Tri resultado = Tri::Verdadeiro;
                for (const auto& filho : no.filhos) {
                    const Tri r = condicao(*filho);
                    if (r == Tri::Falso) return Tri::Falso;
                    if (r == Tri::Desconhecido) resultado = Tri::Desconhecido;
                }
                return resultado;
            }
            case No::Tipo::Nao: {
                const Tri r = condicao(*no.filhos[0]);
                return r == Tri::Desconhecido ? r : (r == Tri::Verdadeiro ? Tri::Falso : Tri::Verdadeiro);
            }
            case No::Tipo::Comparacao:
                return comparacao(no);
            case No::Tipo::EhNulo: {
                const QVariant& valor = operando(*no.filhos[0]);
                return deBool(nulo(valor) != no.negado);
            }
            case No::Tipo::Em: {
                const QVariant& valor = operando(*no.filhos[0]);
                if (nulo(valor)) return Tri::Desconhecido;
                bool desconhecido = false;
                for (size_t i = 1; i < no.filhos.size(); ++i) {
                    const QVariant& item = operando(*no.filhos[i]);
                    if (nulo(item)) {
                        desconhecido = true;
                        continue;
                    }
                    const auto ordem = vorb::dataset_cells::compararMisto(valor, item, semCaixa_);
                    if (ordem && *ordem == 0) return no.negado ? Tri::Falso : Tri::Verdadeiro;
                }
                if (desconhecido) return Tri::Desconhecido;
                return no.negado ? Tri::Verdadeiro : Tri::Falso;
            }
            case No::Tipo::Entre: {
                const QVariant& valor = operando(*no.filhos[0]);
                const auto minimo =
                    vorb::dataset_cells::compararMisto(valor, operando(*no.filhos[1]), semCaixa_);
                const auto maximo =
                    vorb::dataset_cells::compararMisto(valor, operando(*no.filhos[2]), semCaixa_);
                if (!minimo || !maximo) return Tri::Desconhecido;
                return deBool((*minimo >= 0 && *maximo <= 0) != no.negado);
            }
            case No::Tipo::Como: {
                const QVariant& valor = operando(*no.filhos[0]);
                const QVariant& padrao = operando(*no.filhos[1]);
                if (nulo(valor) || nulo(padrao)) return Tri::Desconhecido;
                const bool casa = CasaPadraoLike(valor.toString(), padrao.toString(),
                                                 semCaixa_ ? Qt::CaseInsensitive : Qt::CaseSensitive);
                return deBool(casa != no.negado);
            }
            case No::Tipo::Logico: {
                const QVariant& valor = operando(*no.filhos[0]);
                if (nulo(valor)) return Tri::Desconhecido;
                return deBool(valor.toBool());
            }
            default:
                return Tri::Desconhecido;
        }
    }

  private:
    static bool nulo(const QVariant& valor) { return !valor.isValid() || valor.isNull(); }

    Tri comparacao(const No& no) const {
        const QVariant& a = operando(*no.filhos[0]);
        const QVariant& b = operando(*no.filhos[1]);
        if (nulo(a) || nulo(b)) return Tri::Desconhecido;
        if (no.prefixo) {
            const bool comeca =
                a.toString().startsWith(b.toString(), semCaixa_ ? Qt::CaseInsensitive : Qt::CaseSensitive);
            return deBool(no.operador == No::Op::Igual ? comeca : !comeca);
        }
        const auto ordem = vorb::dataset_cells::compararMisto(a, b, semCaixa_);
        if (!ordem) return Tri::Desconhecido;
        const int c = *ordem;
        switch (no.operador) {
            case No::Op::Igual:
                return deBool(c == 0);
            case No::Op::Diferente:
                return deBool(c != 0);
            case No::Op::Menor:
                return deBool(c < 0);
            case No::Op::MenorIgual:
                return deBool(c <= 0);
            case No::Op::Maior:
                return deBool(c > 0);
            case No::Op::MaiorIgual:
                break;
        }
        return deBool(c >= 0);
    }

    const QVariant& operando(const No& no) const {
        switch (no.tipo) {
            case No::Tipo::Campo:
                return leitor_.valor(no.campo);
            case No::Tipo::Constante:
                return no.constante;
            case No::Tipo::Maiusculas:
            case No::Tipo::Minusculas:
            case No::Tipo::Aparar: {
                const QVariant& valor = operando(*no.filhos[0]);
                if (nulo(valor)) {
                    no.rascunho = QVariant();
                } else {
                    const QString texto = valor.toString();
                    no.rascunho = no.tipo == No::Tipo::Maiusculas   ? texto.toUpper()
                                  : no.tipo == No::Tipo::Minusculas ? texto.toLower()
                                                                    : texto.trimmed();
                }
                return no.rascunho;
            }
            case No::Tipo::Negativo: {
                const QVariant& valor = operando(*no.filhos[0]);
                no.rascunho = negar(valor);
                return no.rascunho;
            }
            default:
                return no.rascunho;
        }
    }

    static QVariant negar(const QVariant& valor) {
        if (nulo(valor)) return QVariant();
        if (valor.metaType() == QMetaType::fromType<Currency>())
            return QVariant::fromValue(-valor.value<Currency>());
        if (valor.metaType() == QMetaType::fromType<Bcd>()) return QVariant::fromValue(-valor.value<Bcd>());
        switch (valor.metaType().id()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::Short:
                return -valor.toLongLong();
            case QMetaType::Double:
            case QMetaType::Float:
                return -valor.toDouble();
            default:
                return QVariant();
        }
    }

    const FiltroDataSet::Leitor& leitor_;
    bool semCaixa_;
};

}  // namespace

FiltroDataSet::~FiltroDataSet() = default;

std::unique_ptr<FiltroDataSet> FiltroDataSet::compilar(const QString& texto, const Resolvedor& resolvedor,
                                                       Opcoes opcoes) {
    std::unique_ptr<FiltroDataSet> filtro(new FiltroDataSet());
    filtro->texto_ = texto;
    filtro->opcoes_ = opcoes;
    Analisador analisador(texto, &resolvedor, opcoes);
    filtro->raiz_ = analisador.analisar();
    return filtro;
}

void FiltroDataSet::validarSintaxe(const QString& texto) {
    Analisador analisador(texto, nullptr, Opcoes());
    analisador.analisar();
}

bool FiltroDataSet::avaliar(const Leitor& leitor) const {
    if (!raiz_) return true;
    return Avaliador(leitor, opcoes_.semCaixa).condicao(*raiz_) == Tri::Verdadeiro;
}

bool CasaPadraoLike(QStringView texto, QStringView padrao, Qt::CaseSensitivity caixa) {
    // Greedy match with one backtrack point per '%', linear in practice.
    qsizetype t = 0;
    qsizetype p = 0;
    qsizetype estrela = -1;
    qsizetype retorno = 0;
    const auto igual = [caixa](QChar a, QChar b) {
        return caixa == Qt::CaseSensitive ? a == b : a.toCaseFolded() == b.toCaseFolded();
    };
    while (t < texto.size()) {
        if (p < padrao.size() && padrao[p] == u'%') {
            estrela = p++;
            retorno = t;
        } else if (p < padrao.size() && (padrao[p] == u'_' || igual(padrao[p], texto[t]))) {
            ++p;
            ++t;
        } else if (estrela >= 0) {
            p = estrela + 1;
            t = ++retorno;
        } else {
            return false;
        }
    }
    while (p < padrao.size() && padrao[p] == u'%') ++p;
    return p == padrao.size();
}
