#include "framework/fiscal/RegraBaseCalculo.h"

#include <QSet>
#include <functional>

#include "framework/core/Errors.h"
#include "framework/core/Rounding.h"

using namespace Qt::StringLiterals;

namespace {

// Deeper nesting than any stored rule (100 characters) can reach; it keeps a pasted text from
// exhausting the stack.
constexpr int kProfundidadeMaxima = 200;

QSet<QString> emMinusculas(const QStringList& nomes) {
    QSet<QString> chaves;
    for (const QString& nome : nomes) chaves.insert(nome.toLower());
    return chaves;
}

const QSet<QString>& chavesFIS() {
    static const QSet<QString> chaves = emMinusculas(TnDMRegraBaseCalculo::VariaveisFIS());
    return chaves;
}

const QSet<QString>& chavesCtb() {
    static const QSet<QString> chaves = emMinusculas(TnDMRegraBaseCalculo::VariaveisCtb());
    return chaves;
}

const QSet<QString>& chavesFISProd() {
    static const QSet<QString> chaves = emMinusculas(TnDMRegraBaseCalculo::VariaveisFISProd());
    return chaves;
}

bool ehInicioDeNome(QChar c) {
    return c.isLetter() || c == u'_';
}

// Recursive descent over the text, evaluating as it reads:
//   formula   := [ expressao ]
//   expressao := termo { ("+" | "-") termo }
//   termo     := unario { ("*" | "/") unario }
//   unario    := ("-" | "+") unario | primario
//   primario  := numero | nome | "(" expressao ")"
class Avaliador {
  public:
    using LerVariavel = std::function<double(const QString& nome)>;

    Avaliador(const QString& texto, LerVariavel ler) : texto_(texto), ler_(std::move(ler)) {}

    double avaliar() {
        pularBrancos();
        if (fim()) return 0;
        const double valor = expressao();
        pularBrancos();
        if (!fim()) falharCaractere();
        return valor;
    }

  private:
    double expressao() {
        double valor = termo();
        for (;;) {
            if (aceitar(u'+'))
                valor += termo();
            else if (aceitar(u'-'))
                valor -= termo();
            else
                return valor;
        }
    }

    double termo() {
        double valor = unario();
        for (;;) {
            if (aceitar(u'*'))
                valor *= unario();
            else if (aceitar(u'/'))
                valor = Nutil::Dividir(valor, unario());
            else
                return valor;
        }
    }

    double unario() {
        const Aninhamento nivel(*this);
        if (aceitar(u'-')) return -unario();
        if (aceitar(u'+')) return unario();
        return primario();
    }

    double primario() {
        pularBrancos();
        if (fim()) falhar(u"Fórmula inválida: falta um valor no fim da fórmula."_s);
        if (aceitar(u'(')) {
            const qsizetype abertura = pos_;
            const double valor = expressao();
            if (!aceitar(u')'))
                falhar(u"Fórmula inválida: falta fechar o parêntese aberto na posição %1."_s.arg(abertura));
            return valor;
        }
        const QChar c = texto_.at(pos_);
        if (c.isDigit()) return numero();
        if (ehInicioDeNome(c)) return variavel();
        if (c == u'+' || c == u'-' || c == u'*' || c == u'/' || c == u')')
            falhar(u"Fórmula inválida: falta um valor na posição %1."_s.arg(pos_ + 1));
        falharCaractere();
    }

    // Digits with at most one decimal separator, point or comma, followed by digits.
    double numero() {
        const qsizetype inicio = pos_;
        QString digitos;
        while (!fim() && texto_.at(pos_).isDigit()) digitos += texto_.at(pos_++);
        if (!fim() && (texto_.at(pos_) == u',' || texto_.at(pos_) == u'.')) {
            digitos += u'.';
            ++pos_;
            if (fim() || !texto_.at(pos_).isDigit()) falharNumero(inicio);
            while (!fim() && texto_.at(pos_).isDigit()) digitos += texto_.at(pos_++);
        }
        if (!fim() && (ehInicioDeNome(texto_.at(pos_)) || texto_.at(pos_) == u'.' || texto_.at(pos_) == u','))
            falharNumero(inicio);
        return digitos.toDouble();
    }

    double variavel() {
        const qsizetype inicio = pos_;
        while (!fim() && (ehInicioDeNome(texto_.at(pos_)) || texto_.at(pos_).isDigit())) ++pos_;
        return ler_(texto_.mid(inicio, pos_ - inicio));
    }

    bool aceitar(char16_t c) {
        pularBrancos();
        if (fim() || texto_.at(pos_) != c) return false;
        ++pos_;
        return true;
    }

    void pularBrancos() {
        while (!fim() && texto_.at(pos_).isSpace()) ++pos_;
    }

    bool fim() const { return pos_ >= texto_.size(); }

    [[noreturn]] void falhar(const QString& mensagem) const { throw EnError(mensagem); }

    [[noreturn]] void falharCaractere() const {
        falhar(u"Fórmula inválida: caractere \"%1\" inesperado na posição %2."_s.arg(texto_.at(pos_))
                   .arg(pos_ + 1));
    }

    [[noreturn]] void falharNumero(qsizetype inicio) const {
        falhar(u"Fórmula inválida: número mal escrito na posição %1."_s.arg(inicio + 1));
    }

    struct Aninhamento {
        explicit Aninhamento(Avaliador& a) : avaliador(a) {
            if (++avaliador.profundidade_ > kProfundidadeMaxima)
                avaliador.falhar(u"Fórmula inválida: parênteses ou sinais encadeados demais."_s);
        }
        ~Aninhamento() { --avaliador.profundidade_; }
        Avaliador& avaliador;
    };

    const QString& texto_;
    LerVariavel ler_;
    qsizetype pos_ = 0;
    int profundidade_ = 0;
};

}  // namespace

// The values a fiscal document gives its rules: the document's accounting value, the ICMS and
// ISS totals of its tax lines, its IPI and its FunRural.
const QStringList& TnDMRegraBaseCalculo::VariaveisFIS() {
    static const QStringList nomes = {
        u"vlrContabil"_s, u"vlrContICMS"_s, u"bsICMS"_s, u"vlrICMS"_s,    u"iseICMS"_s,    u"outICMS"_s,
        u"vlrContISS"_s,  u"bsISS"_s,       u"vlrISS"_s, u"iseISS"_s,     u"outISS"_s,     u"bsIPI"_s,
        u"vlrIPI"_s,      u"iseIPI"_s,      u"outIPI"_s, u"bsFunRural"_s, u"vlrFunRural"_s};
    return nomes;
}

// The amounts of one product line: base, tax, exempt and other of ICMS, IPI and ISS.
const QStringList& TnDMRegraBaseCalculo::VariaveisFISProd() {
    static const QStringList nomes = {u"bsICMS"_s, u"vlrICMS"_s, u"iseICMS"_s, u"outICMS"_s,
                                      u"bsIPI"_s,  u"vlrIPI"_s,  u"iseIPI"_s,  u"outIPI"_s,
                                      u"bsISS"_s,  u"vlrISS"_s,  u"iseISS"_s,  u"outISS"_s};
    return nomes;
}

const QStringList& TnDMRegraBaseCalculo::VariaveisCtb() {
    static const QStringList nomes = VariaveisFIS() + QStringList{u"bsCompl"_s, u"vlrCompl"_s, u"vlrAnexo"_s};
    return nomes;
}

void TnDMRegraBaseCalculo::RegistrarCtb() {
    registrados_ |= Ctb;
}

void TnDMRegraBaseCalculo::RegistrarFIS() {
    registrados_ |= FIS;
}

void TnDMRegraBaseCalculo::UnRegistrarFIS() {
    desregistrar(FIS, VariaveisFIS());
}

void TnDMRegraBaseCalculo::RegistrarFISProd() {
    registrados_ |= FISProd;
}

void TnDMRegraBaseCalculo::UnRegistrarFISProd() {
    desregistrar(FISProd, VariaveisFISProd());
}

// A value shared with a set still registered survives.
void TnDMRegraBaseCalculo::desregistrar(int conjunto, const QStringList& nomes) {
    registrados_ &= ~conjunto;
    for (const QString& nome : nomes) {
        const QString chave = nome.toLower();
        if (!registrado(chave, FIS | FISProd | Ctb)) valores_.remove(chave);
    }
}

bool TnDMRegraBaseCalculo::registrado(const QString& chave, int conjuntos) const {
    const int ativos = conjuntos & registrados_;
    return ((ativos & FIS) && chavesFIS().contains(chave)) ||
           ((ativos & FISProd) && chavesFISProd().contains(chave)) ||
           ((ativos & Ctb) && chavesCtb().contains(chave));
}

void TnDMRegraBaseCalculo::SetValor(const QString& nome, double valor) {
    const QString chave = nome.toLower();
    if (!registrado(chave, FIS | FISProd | Ctb))
        throw EnError(u"A variável \"%1\" não está registrada nas regras de cálculo."_s.arg(nome));
    valores_.insert(chave, valor);
}

double TnDMRegraBaseCalculo::Valor(const QString& nome) const {
    return valores_.value(nome.toLower(), 0.0);
}

double TnDMRegraBaseCalculo::executar(const QString& formula, int conjunto) const {
    Avaliador avaliador(formula, [&](const QString& nome) {
        const QString chave = nome.toLower();
        if (!registrado(chave, conjunto))
            throw EnError(u"Fórmula inválida: a variável \"%1\" não existe nesta regra."_s.arg(nome));
        return valores_.value(chave, 0.0);
    });
    return avaliador.avaliar();
}

bool TnDMRegraBaseCalculo::validar(const QString& formula, int conjunto) const {
    try {
        executar(formula, conjunto);
        return true;
    } catch (const EnError&) {
        return false;
    }
}

bool TnDMRegraBaseCalculo::ValidarFormulaFIS(const QString& formula) const {
    return validar(formula, FIS);
}

bool TnDMRegraBaseCalculo::ValidarFormulaFISProd(const QString& formula) const {
    return validar(formula, FISProd);
}

double TnDMRegraBaseCalculo::ExecutarFormulaFIS(const QString& formula) const {
    return Nutil::RoundValor(executar(formula, FIS), 2);
}

double TnDMRegraBaseCalculo::ExecutarFormulaFISProd(const QString& formula) const {
    return Nutil::RoundValor(executar(formula, FISProd), 2);
}

double TnDMRegraBaseCalculo::ExecutarFormulaCtb(const QString& formula) const {
    return Nutil::RoundValor(executar(formula, Ctb), 2);
}
