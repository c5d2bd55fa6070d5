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
        problemas_.append(u"campo %1: o evento \"%2\" não existe."_s.arg(nome_, evento));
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
            u"o campo %1 foi declarado mais de uma vez; use campo(\"%1\") para mudar "
            "um campo já declarado."_s.arg(nome.trimmed()));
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
    return inteiroPequeno(u"CODIGOEMPRESA"_s).Required(true).Dicionario(u"CODIGOEMPRESA"_s);
}
CampoDescrito& DescricaoModulo::campoEstab() {
    return inteiroPequeno(u"CODIGOESTAB"_s).Required(true).Dicionario(u"CODIGOESTAB"_s);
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
    problemas_.append(u"campo(\"%1\"): o campo não foi declarado."_s.arg(nome.trimmed()));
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
                u"O módulo %1 tem SQL próprio: a condição \"%2\" não pode ser acrescentada a "
                "ele. Filtre os registros no próprio SQL."_s.arg(classe_, filtro));
        return sql_;
    }
    if (tabela_.isEmpty())
        throw EnError(
            u"O módulo %1 não tem tabela nem SQL: declare Tabela ou SQL na sua descrição."_s.arg(classe_));
    QStringList colunas;
    for (const CampoDescrito& campo : campos_)
        if (campo.armazenado()) colunas.append(alias_ + u'.' + campo.nome());
    if (colunas.isEmpty())
        throw EnError(u"O módulo %1 não tem campos lidos da tabela %2."_s.arg(classe_, tabela_));
    QString sql = u"select "_s + colunas.join(u", "_s) + u" from "_s + tabela_ + u' ' + alias_;
    if (!filtro.isEmpty()) sql += u" where "_s + filtro;
    if (!orderBy_.isEmpty()) sql += u' ' + orderBy_;
    return sql;
}

QStringList DescricaoModulo::validar(const Nutildicionario::TnDicionario& dicionario) const {
    QStringList problemas;
    auto problema = [&](const QString& texto) { problemas.append(u"Módulo %1: %2"_s.arg(classe_, texto)); };
    if (classe_.isEmpty()) problema(u"a descrição não tem o nome da classe."_s);
    for (const QString& texto : problemas_) problema(texto);

    auto exigirCampos = [&](const QStringList& nomes, const QString& onde) {
        for (const QString& nome : nomes)
            if (procurarCampo(nome) == nullptr)
                problema(u"%1 cita o campo %2, que não foi declarado."_s.arg(onde, nome));
    };
    const bool temCampos = !campos_.empty();

    for (const CampoDescrito& campo : campos_) {
        const QString onde = u"campo %1"_s.arg(campo.nome());
        for (const QString& texto : campo.problemas_) problema(texto);
        if ((campo.tipo() == TipoCampoModulo::String || campo.tipo() == TipoCampoModulo::FixedChar) &&
            campo.tamanho() <= 0)
            problema(u"%1: informe o tamanho do texto."_s.arg(onde));
        if (campo.tipo() == TipoCampoModulo::FMTBcd &&
            (campo.precisao() < 1 || campo.precisao() > 18 || campo.escala() < 0 ||
             campo.escala() > campo.precisao()))
            problema(u"%1: precisão %2 e escala %3 inválidas (precisão de 1 a 18, escala até a precisão)."_s
                         .arg(onde)
                         .arg(campo.precisao())
                         .arg(campo.escala()));
        for (const QString& propriedade : campo.definicao().DicListaProperty())
            if (propriedade.compare(u"Expressoes"_s, Qt::CaseInsensitive) != 0 &&
                !TnDefinicao::Propriedades().contains(propriedade, Qt::CaseInsensitive))
                problema(u"%1: DicListaProperty cita \"%2\", que não é uma propriedade da definição."_s.arg(
                    onde, propriedade));

        // What the screens will see: the form's settings completed by the dictionary.
        TnDefinicao efetiva = campo.definicao();
        if (!efetiva.Dicionario().isEmpty() && !dicionario.AplicarDicionario(efetiva))
            problema(u"%1: a entrada %2 não existe no dicionário."_s.arg(onde, efetiva.Dicionario()));
        for (const QString& texto : efetiva.Problemas()) problema(u"%1: %2"_s.arg(onde, texto));
        if (!efetiva.LinkLookupDataSetNome().trimmed().isEmpty())
            exigirCampos(efetiva.ChavesLigacao(campo.nome()), onde + u" (LinkKeyFields)"_s);
    }

    if (temCampos) {
        exigirCampos(nomesDaLista(chavePrimaria_), u"ChavePrimaria"_s);
        exigirCampos(nomesDaLista(gridSettings_.GridSummaries.SumFields), u"GridSummaries.SumFields"_s);
        try {
            for (const ChaveSelecao& chave : LerVerificaSelecao(defAdic_.VerificaSelecao))
                if (procurarCampo(chave.coluna) == nullptr)
                    problema(
                        u"a chave de seleção %1 restringe a coluna %2, que não é um campo do módulo."_s.arg(
                            chave.nome, chave.coluna));
        } catch (const EnError& erro) {
            problema(erro.message());
        }
    }
    for (const DetalheDescrito& detalhe : detalhes_) {
        const QStringList mestre = nomesDaLista(detalhe.CamposMestre);
        if (detalhe.Classe.isEmpty()) problema(u"um detalhe não tem classe."_s);
        if (mestre.isEmpty() || mestre.size() != nomesDaLista(detalhe.CamposDetalhe).size())
            problema(u"o detalhe %1 deve ligar o mesmo número de campos do mestre e do detalhe."_s.arg(
                detalhe.Classe));
        if (temCampos) exigirCampos(mestre, u"o detalhe %1"_s.arg(detalhe.Classe));
    }
    if (!sql_.trimmed().isEmpty() && !tabela_.isEmpty()) problema(u"declare Tabela ou SQL, não os dois."_s);
    return problemas;
}

// ---------------------------------------------------------------------------------------------
// CatalogoDescricoes

CatalogoDescricoes::CatalogoDescricoes() = default;
CatalogoDescricoes::~CatalogoDescricoes() = default;

DescricaoModulo& CatalogoDescricoes::descrever(const QString& classe) {
    const DescricaoModulo* existente = procurar(classe);
    if (existente != nullptr && existente->Classe().compare(classe.trimmed(), Qt::CaseInsensitive) == 0) {
        problemas_.append(u"A classe %1 foi descrita mais de uma vez."_s.arg(classe.trimmed()));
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
    static const QRegularExpression item(uR"(^(?:(\w+)\.)?(\w+)(?:\s+(?:ASC|DESC))?$)"_s,
                                         QRegularExpression::CaseInsensitiveOption);
    QString texto = orderBy.trimmed();
    static const QRegularExpression prefixo(uR"(^ORDER\s+BY\s+)"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    texto.remove(prefixo);
    QStringList colunas;
    for (const QString& parte : texto.split(u',', Qt::SkipEmptyParts)) {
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
                u"Módulo %1: a ordem padrão (%2) da tabela %3 não tem índice; cada abertura "
                "ordena a tabela inteira."_s.arg(descricao->Classe(), ordem.join(u", "_s),
                                                 descricao->Tabela()));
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
