#include "framework/data/Selecao.h"

#include <QDateTime>
#include <QRegularExpression>
#include <exception>

#include "framework/core/Bcd.h"
#include "framework/core/Currency.h"
#include "framework/core/DateText.h"
#include "framework/core/Errors.h"
#include "framework/core/NumberText.h"
#include "framework/data/VariaveisExternas.h"

using namespace Qt::StringLiterals;

using Nutil::SqlLiteralKind;

namespace {

const QString kMaiorIgual = u"_MAIORIGUAL"_s;
const QString kMenorIgual = u"_MENORIGUAL"_s;

bool ehIdentificador(const QString& nome) {
    static const QRegularExpression identificador(u"^[A-Za-z_][A-Za-z0-9_$]*$"_s);
    return identificador.match(nome).hasMatch();
}

// The upper-case names of a ";" text, trimmed, without empty items.
QStringList nomesMaiusculos(const QString& texto) {
    QStringList nomes;
    for (const QString& parte : texto.split(u';')) {
        const QString nome = parte.trimmed().toUpper();
        if (!nome.isEmpty()) nomes.append(nome);
    }
    return nomes;
}

// What the user is asked to select for a key, in a sentence.
QString descricaoChave(const ChaveSelecao& chave) {
    if (chave.coluna == u"CODIGOEMPRESA"_s && chave.operador == u"="_s) return u"a empresa"_s;
    if (chave.coluna == u"CODIGOESTAB"_s && chave.operador == u"="_s) return u"o estabelecimento"_s;
    if (chave.coluna == u"DATALCTOFIS"_s) {
        if (chave.operador == u">="_s) return u"a data inicial do período"_s;
        if (chave.operador == u"<="_s) return u"a data final do período"_s;
    }
    return u"\"%1\""_s.arg(chave.nome);
}

// Variables kept in step with the active company, establishment and period.
const QStringList& variaveisEmpresa() {
    static const QStringList nomes{u"gCodigoEmpresa"_s, u"gCodigoEmpresaAtiva"_s};
    return nomes;
}
const QStringList& variaveisEstab() {
    static const QStringList nomes{u"gCodigoEstab"_s, u"gCodigoEstabAtiva"_s};
    return nomes;
}
const QStringList& variaveisInicio() {
    static const QStringList nomes{u"gDATALCTOFIS_MAIORIGUAL"_s, u"pDATALCTOFIS_MAIORIGUAL"_s,
                                   u"pDATALCTOFIS_MAIORIGUAL_Pad"_s, u"gDATALCTOFIS_MAIORIGUALAtiva"_s};
    return nomes;
}
const QStringList& variaveisFim() {
    static const QStringList nomes{u"gDATALCTOFIS_MENORIGUAL"_s, u"pDATALCTOFIS_MENORIGUAL"_s,
                                   u"pDATALCTOFIS_MENORIGUAL_Pad"_s, u"gDATALCTOFIS_MENORIGUALAtiva"_s};
    return nomes;
}
// The defaults of the processes' date parameters.
const QStringList& padroesInicio() {
    static const QStringList nomes{u"pDataInicial"_s, u"pCompetInicial"_s, u"pCompetenciaInicial"_s,
                                   u"pPeriodoInicial"_s, u"pCompetenciaIni"_s};
    return nomes;
}
const QStringList& padroesFim() {
    static const QStringList nomes{u"pDataFinal"_s, u"pCompetFinal"_s, u"pCompetenciaFinal"_s,
                                   u"pPeriodoFinal"_s, u"pCompetenciaFim"_s};
    return nomes;
}

// The period's variables: first those of its start, then those of its end.
const QStringList& nomesPeriodoInicio() {
    static const QStringList nomes = variaveisInicio() + padroesInicio();
    return nomes;
}
const QStringList& nomesPeriodo() {
    static const QStringList nomes = nomesPeriodoInicio() + variaveisFim() + padroesFim();
    return nomes;
}

const QString kParamEmpresa = u"CodigoEmpresa"_s;
const QString kParamEstab = u"CodigoEstab"_s;
const QString kParamInicio = u"DATALCTOFIS_MAIORIGUAL"_s;
const QString kParamFim = u"DATALCTOFIS_MENORIGUAL"_s;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Keys

std::vector<ChaveSelecao> LerVerificaSelecao(const QString& verificaSelecao) {
    std::vector<ChaveSelecao> chaves;
    for (const QString& parte : verificaSelecao.split(u';')) {
        const QString nome = parte.trimmed();
        if (nome.isEmpty()) continue;
        ChaveSelecao chave{nome, nome.toUpper(), u"="_s};
        if (chave.coluna.endsWith(kMaiorIgual)) {
            chave.coluna.chop(kMaiorIgual.size());
            chave.operador = u">="_s;
        } else if (chave.coluna.endsWith(kMenorIgual)) {
            chave.coluna.chop(kMenorIgual.size());
            chave.operador = u"<="_s;
        }
        if (!ehIdentificador(nome) || !ehIdentificador(chave.coluna))
            throw EnError(u"A chave de seleção \"%1\" não é um nome de coluna válido."_s.arg(nome));
        chaves.push_back(chave);
    }
    return chaves;
}

QString VerificaSelecaoEfetiva(const QString& daClasse, const QString& manual) {
    return manual.trimmed().isEmpty() ? daClasse : manual;
}

QString MensagemSelecaoIncompleta(const QStringList& chavesNaoSelecionadas) {
    QStringList partes;
    for (const QString& nome : chavesNaoSelecionadas) {
        const std::vector<ChaveSelecao> chave = LerVerificaSelecao(nome);
        partes.append(chave.empty() ? nome : descricaoChave(chave.front()));
    }
    QString lista = partes.join(u", "_s);
    if (partes.size() > 1) {
        const qsizetype ultima = lista.lastIndexOf(u", "_s);
        lista.replace(ultima, 2, u" e "_s);
    }
    return u"Selecione %1 antes de continuar."_s.arg(lista);
}

// ---------------------------------------------------------------------------------------------
// TnParamSelecao

TnParamSelecao::TnParamSelecao(const QString& nome, SqlLiteralKind tipo)
    : nome_(nome.trimmed()), tipo_(tipo) {}

bool TnParamSelecao::IsNull() const {
    if (!valor_.isValid() || valor_.isNull()) return true;
    return valor_.metaType().id() == QMetaType::QString && valor_.toString().trimmed().isEmpty();
}

QString TnParamSelecao::AsString() const {
    if (!valor_.isValid() || valor_.isNull()) return {};
    switch (valor_.metaType().id()) {
        case QMetaType::QDate:
            return Nutil::DateToStr(valor_.toDate());
        case QMetaType::QDateTime:
            return Nutil::DateTimeToStr(valor_.toDateTime());
        case QMetaType::Double:
        case QMetaType::Float:
            return Nutil::FloatToStr(valor_.toDouble());
        default:
            break;
    }
    if (valor_.metaType() == QMetaType::fromType<Bcd>() ||
        valor_.metaType() == QMetaType::fromType<Currency>())
        return Nutil::FloatToStr(valor_.toDouble());
    return valor_.toString();
}

int TnParamSelecao::AsInteger() const {
    return Nutil::VarToIntDef(valor_, 0);
}

double TnParamSelecao::AsFloat() const {
    return Nutil::VarToFloatDef(valor_, 0);
}

QDate TnParamSelecao::AsDate() const {
    if (valor_.metaType().id() == QMetaType::QDate) return valor_.toDate();
    if (valor_.metaType().id() == QMetaType::QDateTime) return valor_.toDateTime().date();
    return Nutil::StrToDateDef(AsString());
}

// ---------------------------------------------------------------------------------------------
// TnParamsSelecao

TnParamsSelecao::TnParamsSelecao() = default;
TnParamsSelecao::~TnParamsSelecao() = default;

TnParamSelecao* TnParamsSelecao::FindParam(const QString& nome) {
    const QString procurado = nome.trimmed();
    for (const auto& param : params_)
        if (param->Name().compare(procurado, Qt::CaseInsensitive) == 0) return param.get();
    return nullptr;
}

const TnParamSelecao* TnParamsSelecao::FindParam(const QString& nome) const {
    return const_cast<TnParamsSelecao*>(this)->FindParam(nome);
}

TnParamSelecao& TnParamsSelecao::ParamByName(const QString& nome) {
    if (TnParamSelecao* param = FindParam(nome)) return *param;
    throw EnError(u"A seleção não tem o parâmetro %1."_s.arg(nome));
}

TnParamSelecao& TnParamsSelecao::CriarParam(const QString& nome, SqlLiteralKind tipo) {
    if (TnParamSelecao* existente = FindParam(nome)) {
        existente->SetDataType(tipo);
        return *existente;
    }
    return *params_.emplace_back(std::make_unique<TnParamSelecao>(nome, tipo));
}

bool TnParamsSelecao::DeletarParam(const QString& nome) {
    const TnParamSelecao* param = FindParam(nome);
    if (param == nullptr) return false;
    std::erase_if(params_, [param](const auto& item) { return item.get() == param; });
    return true;
}

void TnParamsSelecao::Clear() {
    params_.clear();
}

// ---------------------------------------------------------------------------------------------
// TnSelecao

QStringList TnSelecao::ChavesNaoSelecionadas(const QString& verificaSelecao) const {
    QStringList faltando;
    for (const ChaveSelecao& chave : LerVerificaSelecao(verificaSelecao)) {
        const TnParamSelecao* param = params_.FindParam(chave.nome);
        if (param == nullptr || param->IsNull()) faltando.append(chave.nome);
    }
    return faltando;
}

QString TnSelecao::Condicao(const QString& verificaSelecao, const QString& alias) const {
    const QString prefixo = alias.trimmed();
    if (!prefixo.isEmpty() && !ehIdentificador(prefixo))
        throw EnError(u"O apelido de tabela \"%1\" não é válido."_s.arg(alias));
    QStringList partes;
    QStringList faltando;
    for (const ChaveSelecao& chave : LerVerificaSelecao(verificaSelecao)) {
        const TnParamSelecao* param = params_.FindParam(chave.nome);
        if (param == nullptr || param->IsNull()) {
            faltando.append(chave.nome);
            continue;
        }
        const QString coluna = prefixo.isEmpty() ? chave.coluna : prefixo + u'.' + chave.coluna;
        partes.append(Nutil::ValorParaSQL(coluna, chave.operador, param->Value(), param->DataType()));
    }
    if (!faltando.isEmpty()) throw EnError(MensagemSelecaoIncompleta(faltando));
    return partes.join(u" and "_s);
}

// ---------------------------------------------------------------------------------------------
// Subscribers

struct AssinantesSelecao {
    struct Assinante {
        int id;
        std::function<QString()> chaves;
        std::function<void(bool)> reconfigurar;
    };
    std::vector<Assinante> lista;
    int proximoId = 1;

    void remover(int id) {
        std::erase_if(lista, [id](const Assinante& assinante) { return assinante.id == id; });
    }
    const Assinante* procurar(int id) const {
        for (const Assinante& assinante : lista)
            if (assinante.id == id) return &assinante;
        return nullptr;
    }
};

InscricaoSelecao::InscricaoSelecao(std::weak_ptr<AssinantesSelecao> assinantes, int id)
    : assinantes_(std::move(assinantes)), id_(id) {}

InscricaoSelecao::~InscricaoSelecao() {
    Cancelar();
}

InscricaoSelecao::InscricaoSelecao(InscricaoSelecao&& outra) noexcept
    : assinantes_(std::move(outra.assinantes_)), id_(outra.id_) {
    outra.id_ = 0;
}

InscricaoSelecao& InscricaoSelecao::operator=(InscricaoSelecao&& outra) noexcept {
    if (this != &outra) {
        Cancelar();
        assinantes_ = std::move(outra.assinantes_);
        id_ = outra.id_;
        outra.id_ = 0;
    }
    return *this;
}

void InscricaoSelecao::Cancelar() {
    if (const auto assinantes = assinantes_.lock()) assinantes->remover(id_);
    assinantes_.reset();
    id_ = 0;
}

bool InscricaoSelecao::Ativa() const {
    const auto assinantes = assinantes_.lock();
    return assinantes && assinantes->procurar(id_) != nullptr;
}

// ---------------------------------------------------------------------------------------------
// TnDMSelecao

TnDMSelecao::TnDMSelecao(TnVariaveisExternas& variaveis)
    : variaveis_(variaveis), assinantes_(std::make_shared<AssinantesSelecao>()) {
    // The period's variables are read from the period's parameters, as texts.
    const qsizetype nInicio = nomesPeriodoInicio().size();
    variaveis_.DefinirCalculadas(
        this, nomesPeriodo(), [this, nInicio](qsizetype indice) -> std::optional<QString> {
            const TnParamSelecao* param = GetParams().FindParam(indice < nInicio ? kParamInicio : kParamFim);
            if (param == nullptr) return std::nullopt;
            if (param->Value().metaType().id() != QMetaType::QDate && !param->AsDate().isValid())
                return std::nullopt;
            return Nutil::DateToStr(param->AsDate());
        });
}

TnDMSelecao::~TnDMSelecao() {
    variaveis_.RemoverCalculadas(this);
}

QDate TnDMSelecao::DataInicialPeriodo() const {
    const TnParamSelecao* param = Selecao().GetParams().FindParam(kParamInicio);
    return param == nullptr ? QDate() : param->AsDate();
}

TnParamSelecao& TnDMSelecao::CriarParam(const QString& nome, const QVariant& valor, SqlLiteralKind tipo) {
    TnParamSelecao& param = GetParams().CriarParam(nome, tipo);
    param.SetValue(valor);
    return param;
}

bool TnDMSelecao::DeletarParam(const QString& nome) {
    return GetParams().DeletarParam(nome);
}

void TnDMSelecao::definirVariavel(const QString& nome, const QString& valor) {
    variaveis_.Definir(nome, valor);
}

void TnDMSelecao::DefinirEmpresa(int codigo) {
    CriarParam(kParamEmpresa, codigo, SqlLiteralKind::Integer);
    for (const QString& nome : variaveisEmpresa()) definirVariavel(nome, QString::number(codigo));
}

void TnDMSelecao::DefinirEstab(int codigo) {
    CriarParam(kParamEstab, codigo, SqlLiteralKind::Integer);
    for (const QString& nome : variaveisEstab()) definirVariavel(nome, QString::number(codigo));
}

void TnDMSelecao::DefinirPeriodo(const QDate& inicio, const QDate& fim) {
    CriarParam(kParamInicio, inicio, SqlLiteralKind::Date);
    CriarParam(kParamFim, fim, SqlLiteralKind::Date);
    for (const QString& nome : nomesPeriodo()) variaveis_.Remover(nome);
}

void TnDMSelecao::DesfazerSelecao() {
    GetParams().Clear();
    for (const QStringList* nomes : {&variaveisEmpresa(), &variaveisEstab(), &nomesPeriodo()})
        for (const QString& nome : *nomes) variaveis_.Remover(nome);
}

bool TnDMSelecao::ChecarSelecao(const QString& verificaSelecao) {
    const QStringList faltando = selecao_.ChavesNaoSelecionadas(verificaSelecao);
    if (faltando.isEmpty()) return true;
    if (!solicitante_ || !solicitante_(*this, faltando)) return false;
    return selecao_.ChavesNaoSelecionadas(verificaSelecao).isEmpty();
}

InscricaoSelecao TnDMSelecao::Inscrever(std::function<QString()> chaves,
                                        std::function<void(bool)> reconfigurar) {
    const int id = assinantes_->proximoId++;
    assinantes_->lista.push_back({id, std::move(chaves), std::move(reconfigurar)});
    return InscricaoSelecao(assinantes_, id);
}

void TnDMSelecao::ReconfigurarDM(const QString& chaves, bool todos) {
    const QStringList alteradas = nomesMaiusculos(chaves);
    std::vector<int> ids;
    for (const auto& assinante : assinantes_->lista) ids.push_back(assinante.id);
    std::exception_ptr primeiraFalha;
    for (const int id : ids) {
        const AssinantesSelecao::Assinante* encontrado = assinantes_->procurar(id);
        if (encontrado == nullptr) continue;  // left while an earlier one re-read
        // Copied: the subscriber may leave (and be destroyed) while it runs.
        const AssinantesSelecao::Assinante assinante = *encontrado;
        try {
            bool depende = todos;
            if (!depende && assinante.chaves)
                for (const QString& chave : nomesMaiusculos(assinante.chaves()))
                    if (alteradas.contains(chave)) depende = true;
            if (depende && assinante.reconfigurar) assinante.reconfigurar(todos);
        } catch (...) {
            if (!primeiraFalha) primeiraFalha = std::current_exception();
        }
    }
    if (primeiraFalha) std::rethrow_exception(primeiraFalha);
}

Ntipos::DataInicialAtivo::operator QDate() const {
    return nDMSelecao().DataInicialPeriodo();
}

TnDMSelecao& nDMSelecao() {
    static TnDMSelecao selecao(VariaveisExternas());
    return selecao;
}

// ---------------------------------------------------------------------------------------------
// SelecaoTemporaria

struct SelecaoTemporaria::Anterior {
    bool ehParam;
    QString nome;
    bool existia;
    QVariant valor;
    SqlLiteralKind tipo;
    QString texto;
};

SelecaoTemporaria::SelecaoTemporaria(TnDMSelecao& selecao) : selecao_(selecao) {}

SelecaoTemporaria::~SelecaoTemporaria() {
    for (auto it = anteriores_.rbegin(); it != anteriores_.rend(); ++it) {
        try {
            if (it->ehParam) {
                if (it->existia)
                    selecao_.CriarParam(it->nome, it->valor, it->tipo);
                else
                    selecao_.DeletarParam(it->nome);
            } else if (it->existia) {
                selecao_.Variaveis().Definir(it->nome, it->texto);
            } else {
                selecao_.Variaveis().Remover(it->nome);
            }
        } catch (...) {
            // Restoring the rest matters more than reporting one failure from a destructor.
        }
    }
}

TnParamSelecao& SelecaoTemporaria::Param(const QString& nome, const QVariant& valor, SqlLiteralKind tipo) {
    const bool registrado =
        std::any_of(anteriores_.begin(), anteriores_.end(), [&](const Anterior& anterior) {
            return anterior.ehParam && anterior.nome.compare(nome.trimmed(), Qt::CaseInsensitive) == 0;
        });
    if (!registrado) {
        const TnParamSelecao* atual = selecao_.GetParams().FindParam(nome);
        anteriores_.push_back({true, atual ? atual->Name() : nome.trimmed(), atual != nullptr,
                               atual ? atual->Value() : QVariant(),
                               atual ? atual->DataType() : SqlLiteralKind::Auto, QString()});
    }
    return selecao_.CriarParam(nome, valor, tipo);
}

void SelecaoTemporaria::Variavel(const QString& nome, const QString& valor) {
    const bool registrado =
        std::any_of(anteriores_.begin(), anteriores_.end(), [&](const Anterior& anterior) {
            return !anterior.ehParam && anterior.nome.compare(nome.trimmed(), Qt::CaseInsensitive) == 0;
        });
    if (!registrado) {
        const bool existia = selecao_.Variaveis().Existe(nome);
        anteriores_.push_back({false, nome.trimmed(), existia, QVariant(), SqlLiteralKind::Auto,
                               existia ? selecao_.Variaveis().Valor(nome) : QString()});
    }
    selecao_.Variaveis().Definir(nome, valor);
}
