#include "framework/process/TzvetPowerParam.h"

#include <QSettings>

#include "framework/core/Errors.h"
#include "framework/core/Pastas.h"
#include "framework/expr/CacheExterno.h"
#include "framework/expr/ContextoExpressao.h"
#include "framework/expr/Expressao.h"
#include "framework/expr/ValoresExpressao.h"

using namespace Qt::StringLiterals;

namespace {

// The parameters seen by their expressions: a name is an alias, its value the typed value.
class ContextoParametros : public ContextoExpressao {
  public:
    explicit ContextoParametros(const TzvetPowerParam& parametros) : parametros_(parametros) {}

    std::optional<QVariant> valorDoNome(const QString& nome) const override {
        if (const TzvetParamItem* item = parametros_.FindParam(nome)) return item->Value();
        return std::nullopt;
    }
    CacheExterno* cacheExterno() const override { return &parametros_.Cache(); }

  private:
    const TzvetPowerParam& parametros_;
};

// The text a value expression gives, as SetValue would store it.
QString textoDoValor(const QVariant& valor) {
    if (!valor.isValid() || valor.isNull()) return QString();
    if (valor.typeId() == QMetaType::Bool) return valor.toBool() ? u"1"_s : u"0"_s;
    return Nfieldexpressions_u::TextoArgumento(valor);
}

QString secaoValores(const QString& nomeProcesso) {
    return Nutil::PegarSectionUsuario(u"prm"_s + nomeProcesso);
}

bool guardado(const TzvetParamItem& item) {
    return item.Kind() == zvetptUser && item.Definicao().Visible();
}

}  // namespace

TzvetPowerParam::TzvetPowerParam() : cache_(std::make_unique<CacheExterno>()) {}

TzvetPowerParam::~TzvetPowerParam() = default;

TzvetParamItem& TzvetPowerParam::Add(const QString& alias, TzvetTipoValor tipo) {
    const QString chave = alias.trimmed().toUpper();
    if (chave.isEmpty()) throw EnError(u"Um parâmetro de processo precisa de um alias."_s);
    if (porAlias_.contains(chave))
        throw EnError(u"O parâmetro \"%1\" foi declarado duas vezes."_s.arg(alias));
    itens_.push_back(std::make_unique<TzvetParamItem>(*this, alias.trimmed(), tipo));
    TzvetParamItem& item = *itens_.back();
    porAlias_.insert(chave, &item);
    return item;
}

TzvetParamItem* TzvetPowerParam::FindParam(const QString& alias) const {
    return porAlias_.value(alias.trimmed().toUpper());
}

TzvetParamItem& TzvetPowerParam::Param(const QString& alias) const {
    if (TzvetParamItem* item = FindParam(alias)) return *item;
    throw EnParam(alias, u"O processo não tem o parâmetro \"%1\"."_s.arg(alias));
}

QString TzvetPowerParam::GetControlValues(const QString& alias) const {
    return Param(alias).AsString();
}

void TzvetPowerParam::SetControlValues(const QString& alias, const QString& texto) {
    EditarValor(Param(alias), texto);
}

void TzvetPowerParam::EditarValor(TzvetParamItem& item, const QString& texto) {
    const QString anterior = item.AsString();
    item.SetAsString(texto);
    if (item.AsString() == anterior) return;
    if (OnParamChange) OnParamChange(item);
    AvaliarExpressoes();
}

void TzvetPowerParam::Entrar(TzvetParamItem& item) {
    if (OnParamEnter) OnParamEnter(item);
}

void TzvetPowerParam::Sair(TzvetParamItem& item) {
    if (OnParamExit) OnParamExit(item);
}

void TzvetPowerParam::ConfigurarDefinicoes() {
    if (!OnConfigurarFieldDef) return;
    for (const auto& item : itens_) OnConfigurarFieldDef(*item);
}

void TzvetPowerParam::AvaliarExpressoes() {
    cache_->limpar();
    const ContextoParametros contexto(*this);
    struct Estado {
        bool enabled, visible, required;
        QString mascara;
        bool operator==(const Estado&) const = default;
    };
    std::vector<Estado> antes;
    antes.reserve(itens_.size());
    for (const auto& item : itens_)
        antes.push_back({item->Enabled(), item->Visible(), item->Required(), item->Mascara()});

    const auto logico = [&](const QString& texto, std::optional<bool>& destino) {
        destino = texto.trimmed().isEmpty() ? std::nullopt
                                            : std::optional<bool>(AvaliarExpressaoLogica(texto, contexto));
    };
    for (size_t passo = 0; passo <= itens_.size(); ++passo) {
        bool mudou = false;
        for (const auto& item : itens_) {
            const TnExpressoesField& e = item->Definicao().Expressoes();
            if (!e.ExpressaoClear().trimmed().isEmpty() && !item->IsNull() &&
                AvaliarExpressaoLogica(e.ExpressaoClear(), contexto)) {
                item->SetAsString(QString());
                mudou = true;
            }
            if (!e.ExpressaoValue().trimmed().isEmpty() && (e.ForcarValor() || item->IsNull())) {
                const QString anterior = item->AsString();
                item->SetAsString(textoDoValor(AvaliarExpressao(e.ExpressaoValue(), contexto)));
                mudou = mudou || item->AsString() != anterior;
            }
            logico(e.ExpressaoEnabled(), item->enabledExpr_);
            logico(e.ExpressaoVisible(), item->visibleExpr_);
            logico(e.ExpressaoRequired(), item->requiredExpr_);
            if (e.ExpressaoMask().trimmed().isEmpty())
                item->mascaraExpr_.reset();
            else
                item->mascaraExpr_ =
                    Nfieldexpressions_u::TextoArgumento(AvaliarExpressao(e.ExpressaoMask(), contexto));
        }
        if (!mudou) break;
    }

    if (!observador_) return;
    for (size_t i = 0; i < itens_.size(); ++i) {
        const TzvetParamItem& item = *itens_[i];
        if (!(antes[i] == Estado{item.Enabled(), item.Visible(), item.Required(), item.Mascara()}))
            observador_->estadoAlterado(*itens_[i]);
    }
}

void TzvetPowerParam::Validar() const {
    for (const auto& item : itens_) {
        if (!item->Enabled()) continue;
        if (const std::optional<QString> problema = item->Problema()) throw EnParam(item->Alias(), *problema);
    }
}

void TzvetPowerParam::RestaurarPadroes() {
    for (const auto& item : itens_) item->SetAsString(item->ValorPadrao());
}

QString TzvetPowerParam::ArquivoValores() {
    return Nutil::PegarDirInis() + u"parametros.ini"_s;
}

void TzvetPowerParam::CarregarValores(const QString& nomeProcesso) {
    if (nomeProcesso.isEmpty()) return;
    QSettings ini(ArquivoValores(), QSettings::IniFormat);
    ini.beginGroup(secaoValores(nomeProcesso));
    for (const auto& item : itens_) {
        if (guardado(*item) && ini.contains(item->Alias()))
            item->SetAsString(ini.value(item->Alias()).toString());
    }
}

void TzvetPowerParam::GuardarValores(const QString& nomeProcesso) const {
    if (nomeProcesso.isEmpty()) return;
    QSettings ini(ArquivoValores(), QSettings::IniFormat);
    ini.beginGroup(secaoValores(nomeProcesso));
    for (const auto& item : itens_) {
        if (guardado(*item)) ini.setValue(item->Alias(), item->AsString());
    }
}

void TzvetPowerParam::EsquecerValores(const QString& nomeProcesso) {
    if (nomeProcesso.isEmpty()) return;
    QSettings ini(ArquivoValores(), QSettings::IniFormat);
    ini.remove(secaoValores(nomeProcesso));
}

void TzvetPowerParam::erroObjeto(const QString& nome, bool tipoErrado) {
    if (tipoErrado) throw EnError(u"O objeto \"%1\" do processo não é do tipo esperado."_s.arg(nome));
    throw EnError(u"O processo não tem um objeto de nome \"%1\"."_s.arg(nome));
}

void TzvetPowerParam::AddAction(const QString& nome, std::function<void()> acao) {
    acoes_.insert(nome.toUpper(), std::move(acao));
}

bool TzvetPowerParam::ExecutarAction(const QString& nome) {
    const auto it = acoes_.constFind(nome.toUpper());
    if (it == acoes_.cend() || !*it) return false;
    const std::function<void()> acao = *it;  // the action may replace itself while it runs
    acao();
    return true;
}

void TzvetPowerParam::CarregarControles() {
    if (observador_) observador_->valoresCarregados();
}

void TzvetPowerParam::valorAlterado(TzvetParamItem& item) {
    if (observador_) observador_->valorAlterado(item);
}
