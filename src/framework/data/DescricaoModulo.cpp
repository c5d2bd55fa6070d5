#include "framework/data/DescricaoModulo.h"

#include <QRegularExpression>

#include "framework/core/NumberText.h"

#include "framework/core/Errors.h"
#include "framework/data/Dicionario.h"
#include "framework/data/Selecao.h"
#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

namespace {

QStringList nomesDaLista(const QString& texto) {
    return Nutil::ListaDeNomes(texto);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CampoDescrito

CampoDescrito::CampoDescrito(const QString& nome, TipoCampoModulo tipo, int tamanho, int precisao, int escala)
    : nome_(nome.trimmed()), tipo_(tipo), tamanho_(tamanho), precisao_(precisao), escala_(escala) {}

CampoDescrito& CampoDescrito::propria(const QString& propriedade) {
    if (!definicao_.DicListaProperty().contains(propriedade, Qt::CaseInsensitive))
        definicao_.DicListaProperty().append(propriedade);
    return *this;
}

CampoDescrito& CampoDescrito::Calculado() {
    calculado_ = true;
    return *this;
}

CampoDescrito& CampoDescrito::Dicionario(const QString& entrada) {
    definicao_.SetDicionario(entrada.trimmed());
    return *this;
}

#define VORB_CAMPO_DEFINICAO(Tipo, Nome, Padrao)            \
    CampoDescrito& CampoDescrito::Nome(const Tipo& valor) { \
        definicao_.Set##Nome(valor);                        \
        return propria(QStringLiteral(#Nome));              \
    }
VORB_PROPRIEDADES_DEFINICAO(VORB_CAMPO_DEFINICAO)
#undef VORB_CAMPO_DEFINICAO

#define VORB_CAMPO_EXPRESSAO(Tipo, Nome, Padrao)            \
    CampoDescrito& CampoDescrito::Nome(const Tipo& valor) { \
        definicao_.Expressoes().Set##Nome(valor);           \
        return propria(QStringLiteral(#Nome));              \
    }
VORB_PROPRIEDADES_EXPRESSOES(VORB_CAMPO_EXPRESSAO)
#undef VORB_CAMPO_EXPRESSAO

CampoDescrito& CampoDescrito::Evento(const QString& evento, const QString& handler) {
    if (!TnDefinicao::Eventos().contains(evento.trimmed(), Qt::CaseInsensitive)) {
        problemas_.append(QStringLiteral("campo %1: o evento \"%2\" não existe.").arg(nome_, evento));
        return *this;
    }
    definicao_.SetEvento(evento, handler);
    return propria(evento.trimmed());
}

CampoDescrito& CampoDescrito::DicListaProperty(const QStringList& propriedades) {
    for (const QString& propriedade : propriedades) propria(propriedade.trimmed());
    return *this;
}

// ---------------------------------------------------------------------------------------------
// DescricaoModulo

DescricaoModulo::DescricaoModulo(const QString& classe) : classe_(classe.trimmed()) {}

CampoDescrito& DescricaoModulo::adicionar(const QString& nome, TipoCampoModulo tipo, int tamanho,
                                          int precisao, int escala) {
    if (procurarCampo(nome) != nullptr) {
        problemas_.append(
            QStringLiteral("o campo %1 foi declarado mais de uma vez; use campo(\"%1\") para mudar "
                           "um campo já declarado.")
                .arg(nome.trimmed()));
        return descartados_.emplace_back(nome, tipo, tamanho, precisao, escala);
    }
    return campos_.emplace_back(nome, tipo, tamanho, precisao, escala);
}

CampoDescrito& DescricaoModulo::copiar(const CampoDescrito& origem, const QString& nome) {
    CampoDescrito& copia = adicionar(nome.isEmpty() ? origem.nome() : nome, origem.tipo(), origem.tamanho(),
                                     origem.precisao(), origem.escala());
    copia.calculado_ = origem.calculado_;
    copia.definicao_ = origem.definicao_;
    copia.problemas_ = origem.problemas_;
    return copia;
}

CampoDescrito& DescricaoModulo::inteiroPequeno(const QString& nome) {
    return adicionar(nome, TipoCampoModulo::SmallInt);
}
CampoDescrito& DescricaoModulo::campoEmpresa() {
    return inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .Required(true)
        .Dicionario(QStringLiteral("CODIGOEMPRESA"));
}
CampoDescrito& DescricaoModulo::campoEstab() {
    return inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .Required(true)
        .Dicionario(QStringLiteral("CODIGOESTAB"));
}
CampoDescrito& DescricaoModulo::inteiro(const QString& nome) {
    return adicionar(nome, TipoCampoModulo::Integer);
}
CampoDescrito& DescricaoModulo::inteiroGrande(const QString& nome) {
    return adicionar(nome, TipoCampoModulo::LargeInt);
}
CampoDescrito& DescricaoModulo::flutuante(const QString& nome) {
    return adicionar(nome, TipoCampoModulo::Float);
}
CampoDescrito& DescricaoModulo::moeda(const QString& nome) {
    return adicionar(nome, TipoCampoModulo::Currency);
}
CampoDescrito& DescricaoModulo::decimal(const QString& nome, int precisao, int escala) {
    return adicionar(nome, TipoCampoModulo::FMTBcd, 0, precisao, escala);
}
CampoDescrito& DescricaoModulo::texto(const QString& nome, int tamanho) {
    return adicionar(nome, TipoCampoModulo::String, tamanho);
}
CampoDescrito& DescricaoModulo::caractere(const QString& nome, int tamanho) {
    return adicionar(nome, TipoCampoModulo::FixedChar, tamanho);
}
CampoDescrito& DescricaoModulo::memo(const QString& nome) {
    return adicionar(nome, TipoCampoModulo::Memo);
}
CampoDescrito& DescricaoModulo::data(const QString& nome) {
    return adicionar(nome, TipoCampoModulo::Date);
}
CampoDescrito& DescricaoModulo::hora(const QString& nome) {
    return adicionar(nome, TipoCampoModulo::Time);
}
CampoDescrito& DescricaoModulo::dataHora(const QString& nome) {
    return adicionar(nome, TipoCampoModulo::TimeStamp);
}
CampoDescrito& DescricaoModulo::booleano(const QString& nome) {
    return adicionar(nome, TipoCampoModulo::Boolean);
}

CampoDescrito& DescricaoModulo::campo(const QString& nome) {
    for (CampoDescrito& campo : campos_)
        if (campo.nome().compare(nome.trimmed(), Qt::CaseInsensitive) == 0) return campo;
    problemas_.append(QStringLiteral("campo(\"%1\"): o campo não foi declarado.").arg(nome.trimmed()));
    return descartados_.emplace_back(nome, TipoCampoModulo::String, 0, 0, 0);
}

const CampoDescrito* DescricaoModulo::procurarCampo(const QString& nome) const {
    for (const CampoDescrito& campo : campos_)
        if (campo.nome().compare(nome.trimmed(), Qt::CaseInsensitive) == 0) return &campo;
    return nullptr;
}

DescricaoModulo& DescricaoModulo::Tabela(const QString& tabela) {
    tabela_ = tabela.trimmed();
    return *this;
}
DescricaoModulo& DescricaoModulo::Alias(const QString& alias) {
    alias_ = alias.trimmed();
    return *this;
}
DescricaoModulo& DescricaoModulo::OrderBy(const QString& texto) {
    orderBy_ = texto.trimmed();
    return *this;
}
DescricaoModulo& DescricaoModulo::SQL(const QString& texto) {
    sql_ = texto;
    return *this;
}
DescricaoModulo& DescricaoModulo::Caption(const QString& caption) {
    caption_ = caption;
    return *this;
}
DescricaoModulo& DescricaoModulo::OrdemCaption(const QString& caption) {
    ordemCaption_ = caption;
    return *this;
}
DescricaoModulo& DescricaoModulo::TipoForm(TnTipoForm tipo) {
    tipoForm_ = tipo;
    return *this;
}
DescricaoModulo& DescricaoModulo::CadCons(const QString& nome) {
    cadCons_ = nome.trimmed();
    return *this;
}
DescricaoModulo& DescricaoModulo::Relatorios(const QStringList& modelos) {
    relatorios_ = modelos;
    return *this;
}
DescricaoModulo& DescricaoModulo::PodeAlterarChave(bool pode) {
    podeAlterarChave_ = pode;
    return *this;
}
DescricaoModulo& DescricaoModulo::PodeCriarIndexs(bool pode) {
    podeCriarIndexs_ = pode;
    return *this;
}
DescricaoModulo& DescricaoModulo::GridSettings(const TnGridSettings& settings) {
    gridSettings_ = settings;
    return *this;
}
DescricaoModulo& DescricaoModulo::CarregarDetalhesDinamicamente(bool carregar) {
    carregarDetalhesDinamicamente_ = carregar;
    return *this;
}
DescricaoModulo& DescricaoModulo::ChavePrimaria(const QString& campos) {
    chavePrimaria_ = campos.trimmed();
    return *this;
}
DescricaoModulo& DescricaoModulo::Ordem(const QString& ordem) {
    defAdic_.Ordem = ordem;
    return *this;
}
DescricaoModulo& DescricaoModulo::Atributos(const QString& atributos) {
    defAdic_.Atributos = atributos;
    return *this;
}
DescricaoModulo& DescricaoModulo::VerificaSelecao(const QString& chaves) {
    defAdic_.VerificaSelecao = chaves.trimmed();
    return *this;
}
DescricaoModulo& DescricaoModulo::Detalhe(const QString& classe, const QString& camposMestre,
                                          const QString& camposDetalhe) {
    detalhes_.push_back({classe.trimmed(), camposMestre.trimmed(), camposDetalhe.trimmed()});
    return *this;
}

QString DescricaoModulo::SqlSelect(const QString& condicao) const {
    const QString filtro = condicao.trimmed();
    if (!sql_.trimmed().isEmpty()) {
        if (!filtro.isEmpty())
            throw EnError(
                QStringLiteral("O módulo %1 tem SQL próprio: a condição \"%2\" não pode ser acrescentada a "
                               "ele. Filtre os registros no próprio SQL.")
                    .arg(classe_, filtro));
        return sql_;
    }
    if (tabela_.isEmpty())
        throw EnError(
            QStringLiteral("O módulo %1 não tem tabela nem SQL: declare Tabela ou SQL na sua descrição.")
                .arg(classe_));
    QStringList colunas;
    for (const CampoDescrito& campo : campos_)
        if (campo.armazenado()) colunas.append(alias_ + QLatin1Char('.') + campo.nome());
    if (colunas.isEmpty())
        throw EnError(QStringLiteral("O módulo %1 não tem campos lidos da tabela %2.").arg(classe_, tabela_));
    QString sql = QStringLiteral("select ") + colunas.join(QStringLiteral(", ")) + QStringLiteral(" from ") +
                  tabela_ + QLatin1Char(' ') + alias_;
    if (!filtro.isEmpty()) sql += QStringLiteral(" where ") + filtro;
    if (!orderBy_.isEmpty()) sql += QLatin1Char(' ') + orderBy_;
    return sql;
}

QStringList DescricaoModulo::validar(const Nutildicionario::TnDicionario& dicionario) const {
    QStringList problemas;
    auto problema = [&](const QString& texto) {
        problemas.append(QStringLiteral("Módulo %1: %2").arg(classe_, texto));
    };
    if (classe_.isEmpty()) problema(QStringLiteral("a descrição não tem o nome da classe."));
    for (const QString& texto : problemas_) problema(texto);

    auto exigirCampos = [&](const QStringList& nomes, const QString& onde) {
        for (const QString& nome : nomes)
            if (procurarCampo(nome) == nullptr)
                problema(QStringLiteral("%1 cita o campo %2, que não foi declarado.").arg(onde, nome));
    };
    const bool temCampos = !campos_.empty();

    for (const CampoDescrito& campo : campos_) {
        const QString onde = QStringLiteral("campo %1").arg(campo.nome());
        for (const QString& texto : campo.problemas_) problema(texto);
        if ((campo.tipo() == TipoCampoModulo::String || campo.tipo() == TipoCampoModulo::FixedChar) &&
            campo.tamanho() <= 0)
            problema(QStringLiteral("%1: informe o tamanho do texto.").arg(onde));
        if (campo.tipo() == TipoCampoModulo::FMTBcd &&
            (campo.precisao() < 1 || campo.precisao() > 18 || campo.escala() < 0 ||
             campo.escala() > campo.precisao()))
            problema(QStringLiteral(
                         "%1: precisão %2 e escala %3 inválidas (precisão de 1 a 18, escala até a precisão).")
                         .arg(onde)
                         .arg(campo.precisao())
                         .arg(campo.escala()));
        for (const QString& propriedade : campo.definicao().DicListaProperty())
            if (propriedade.compare(QLatin1String("Expressoes"), Qt::CaseInsensitive) != 0 &&
                !TnDefinicao::Propriedades().contains(propriedade, Qt::CaseInsensitive))
                problema(QStringLiteral(
                             "%1: DicListaProperty cita \"%2\", que não é uma propriedade da definição.")
                             .arg(onde, propriedade));

        // What the screens will see: the form's settings completed by the dictionary.
        TnDefinicao efetiva = campo.definicao();
        if (!efetiva.Dicionario().isEmpty() && !dicionario.AplicarDicionario(efetiva))
            problema(
                QStringLiteral("%1: a entrada %2 não existe no dicionário.").arg(onde, efetiva.Dicionario()));
        for (const QString& texto : efetiva.Problemas()) problema(QStringLiteral("%1: %2").arg(onde, texto));
        if (!efetiva.LinkLookupDataSetNome().trimmed().isEmpty())
            exigirCampos(efetiva.ChavesLigacao(campo.nome()), onde + QStringLiteral(" (LinkKeyFields)"));
    }

    if (temCampos) {
        exigirCampos(nomesDaLista(chavePrimaria_), QStringLiteral("ChavePrimaria"));
        exigirCampos(nomesDaLista(gridSettings_.GridSummaries.SumFields), u"GridSummaries.SumFields"_s);
        try {
            for (const ChaveSelecao& chave : LerVerificaSelecao(defAdic_.VerificaSelecao))
                if (procurarCampo(chave.coluna) == nullptr)
                    problema(QStringLiteral(
                                 "a chave de seleção %1 restringe a coluna %2, que não é um campo do módulo.")
                                 .arg(chave.nome, chave.coluna));
        } catch (const EnError& erro) {
            problema(erro.message());
        }
    }
    for (const DetalheDescrito& detalhe : detalhes_) {
        const QStringList mestre = nomesDaLista(detalhe.CamposMestre);
        if (detalhe.Classe.isEmpty()) problema(QStringLiteral("um detalhe não tem classe."));
        if (mestre.isEmpty() || mestre.size() != nomesDaLista(detalhe.CamposDetalhe).size())
            problema(
                QStringLiteral("o detalhe %1 deve ligar o mesmo número de campos do mestre e do detalhe.")
                    .arg(detalhe.Classe));
        if (temCampos) exigirCampos(mestre, QStringLiteral("o detalhe %1").arg(detalhe.Classe));
    }
    if (!sql_.trimmed().isEmpty() && !tabela_.isEmpty())
        problema(QStringLiteral("declare Tabela ou SQL, não os dois."));
    return problemas;
}

// ---------------------------------------------------------------------------------------------
// CatalogoDescricoes

CatalogoDescricoes::CatalogoDescricoes() = default;
CatalogoDescricoes::~CatalogoDescricoes() = default;

DescricaoModulo& CatalogoDescricoes::descrever(const QString& classe) {
    const DescricaoModulo* existente = procurar(classe);
    if (existente != nullptr && existente->Classe().compare(classe.trimmed(), Qt::CaseInsensitive) == 0) {
        problemas_.append(QStringLiteral("A classe %1 foi descrita mais de uma vez.").arg(classe.trimmed()));
        return *repetidas_.emplace_back(std::make_unique<DescricaoModulo>(classe));
    }
    return *descricoes_.emplace_back(std::make_unique<DescricaoModulo>(classe));
}

const DescricaoModulo* CatalogoDescricoes::procurar(const QString& nome) const {
    const QString procurado = nome.trimmed();
    if (procurado.isEmpty()) return nullptr;
    for (const auto& descricao : descricoes_)
        if (descricao->Classe().compare(procurado, Qt::CaseInsensitive) == 0) return descricao.get();
    // A data-set name is the class name without its "T".
    const QString comT = QLatin1Char('T') + procurado;
    for (const auto& descricao : descricoes_)
        if (descricao->Classe().compare(comT, Qt::CaseInsensitive) == 0) return descricao.get();
    return nullptr;
}

QStringList CatalogoDescricoes::classes() const {
    QStringList nomes;
    for (const auto& descricao : descricoes_) nomes.append(descricao->Classe());
    return nomes;
}

QStringList CatalogoDescricoes::validar(const Nutildicionario::TnDicionario& dicionario) const {
    QStringList problemas = problemas_;
    for (const auto& descricao : descricoes_) problemas += descricao->validar(dicionario);
    return problemas;
}

namespace {

// The plain columns of an ORDER BY text, without alias or direction ("ORDER BY T_T.A, T_T.B
// DESC" gives A, B); empty when an item is an expression the check cannot judge.
QStringList colunasDaOrdem(const QString& orderBy, const QString& alias) {
    static const QRegularExpression item(QStringLiteral(R"(^(?:(\w+)\.)?(\w+)(?:\s+(?:ASC|DESC))?$)"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString texto = orderBy.trimmed();
    static const QRegularExpression prefixo(QStringLiteral(R"(^ORDER\s+BY\s+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    texto.remove(prefixo);
    QStringList colunas;
    for (const QString& parte : texto.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch encontrado = item.match(parte.trimmed());
        if (!encontrado.hasMatch()) return {};
        const QString qualificador = encontrado.captured(1);
        if (!qualificador.isEmpty() && qualificador.compare(alias, Qt::CaseInsensitive) != 0) return {};
        colunas.append(encontrado.captured(2).toUpper());
    }
    return colunas;
}

bool comecaCom(const QStringList& colunas, const QStringList& inicio) {
    if (inicio.size() > colunas.size()) return false;
    for (qsizetype i = 0; i < inicio.size(); ++i)
        if (colunas.at(i).compare(inicio.at(i), Qt::CaseInsensitive) != 0) return false;
    return true;
}

}  // namespace

QStringList CatalogoDescricoes::ordensSemIndice(const EsquemaBanco& esquema) const {
    QStringList avisos;
    for (const auto& descricao : descricoes_) {
        if (descricao->Tabela().isEmpty() || descricao->OrderBy().isEmpty() || !descricao->SQL().isEmpty())
            continue;
        const QStringList ordem = colunasDaOrdem(descricao->OrderBy(), descricao->Alias());
        const std::optional<DefinicaoTabela> tabela = esquema.definicao(descricao->Tabela());
        if (ordem.isEmpty() || !tabela) continue;
        bool coberta = comecaCom(tabela->chave(), ordem);
        for (const DefinicaoIndice& indice : tabela->indices())
            coberta = coberta || comecaCom(indice.colunas, ordem);
        if (!coberta)
            avisos.append(
                QStringLiteral("Módulo %1: a ordem padrão (%2) da tabela %3 não tem índice; cada abertura "
                               "ordena a tabela inteira.")
                    .arg(descricao->Classe(), ordem.join(QStringLiteral(", ")), descricao->Tabela()));
    }
    return avisos;
}

CatalogoDescricoes& DescricoesRegistradas() {
    static CatalogoDescricoes catalogo;
    return catalogo;
}

RegistroDescricaoModulo::RegistroDescricaoModulo(const char* classe,
                                                 void (*declarar)(DescricaoModulo& descricao)) {
    declarar(DescricoesRegistradas().descrever(QString::fromUtf8(classe)));
}
