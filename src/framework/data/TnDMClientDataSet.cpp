#include "framework/data/TnDMClientDataSet.h"

#include "framework/core/NumberText.h"

#include <QSet>

#include "framework/app/Ndialogs.h"
#include "framework/core/Errors.h"
#include "framework/core/RunMode.h"
#include "framework/data/ContextoRegistro.h"
#include "framework/data/Dicionario.h"
#include "framework/data/Nutilform.h"
#include "framework/data/ResolvedorLookup.h"
#include "framework/data/Selecao.h"
#include "framework/data/TnDataSetProvider.h"
#include "framework/dataset/Delta.h"
#include "framework/dataset/IndiceDataSet.h"
#include "framework/db/ErroBanco.h"
#include "framework/db/SqlLiteral.h"
#include "framework/expr/Expressao.h"
#include "framework/expr/ValoresExpressao.h"

using namespace Qt::StringLiterals;

namespace {

QStringList nomesDaLista(const QString& texto) {
    return Nutil::ListaDeNomes(texto);
}

TFieldType tipoDoCampo(TipoCampoModulo tipo) {
    switch (tipo) {
        case TipoCampoModulo::SmallInt:
            return ftSmallint;
        case TipoCampoModulo::Integer:
            return ftInteger;
        case TipoCampoModulo::LargeInt:
            return ftLargeint;
        case TipoCampoModulo::Float:
            return ftFloat;
        case TipoCampoModulo::Currency:
            return ftCurrency;
        case TipoCampoModulo::FMTBcd:
            return ftFMTBcd;
        case TipoCampoModulo::String:
            return ftString;
        case TipoCampoModulo::FixedChar:
            return ftFixedChar;
        case TipoCampoModulo::Memo:
            return ftMemo;
        case TipoCampoModulo::Date:
            return ftDate;
        case TipoCampoModulo::Time:
            return ftTime;
        case TipoCampoModulo::TimeStamp:
            return ftTimeStamp;
        case TipoCampoModulo::Boolean:
            return ftBoolean;
    }
    return ftUnknown;
}

const DescricaoModulo& descricaoVazia() {
    static const DescricaoModulo vazia{QString()};
    return vazia;
}

bool editando(const TnClientDataSet& dataSet) {
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

// The texts of a definition's expressions, in the order they are evaluated.
QStringList textosExpressoes(const TnExpressoesField& e) {
    return {e.ExpressaoValue(),    e.ExpressaoClear(), e.ExpressaoEnabled(), e.ExpressaoVisible(),
            e.ExpressaoRequired(), e.ExpressaoMask(),  e.ExpressaoStyle()};
}

QString juntarCondicoes(const QStringList& condicoes) {
    QStringList partes;
    for (const QString& condicao : condicoes)
        if (!condicao.trimmed().isEmpty()) partes.append(u'(' + condicao.trimmed() + u')');
    return partes.join(u" and "_s);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TnSender

bool TnSender::EhCampo(QStringView campo) const {
    return field_ != nullptr && QStringView(field_->FieldName()).compare(campo, Qt::CaseInsensitive) == 0;
}

// ---------------------------------------------------------------------------------------------
// The module's dataset: every event runs the framework's steps and the module's handler, then
// the dataset's own slot (which code may still set or replace).

class TnDMClientDataSet::DataSetModulo : public TnClientDataSet {
  public:
    explicit DataSetModulo(TnDMClientDataSet& modulo) : TnClientDataSet(u"nClientDataSet"_s), m_(modulo) {}

    bool inserindo = false;  // the post being done stores a new row

  protected:
    void DoBeforeOpen() override {
        m_.prepararAbertura();
        m_.nClientDataSetBeforeOpen(*this);
        TnClientDataSet::DoBeforeOpen();
    }
    void DoAfterOpen() override {
        m_.depoisDeAbrir();
        m_.nClientDataSetAfterOpen(*this);
        TnClientDataSet::DoAfterOpen();
        if (IsEmpty()) m_.depoisDeLinha();  // otherwise AfterScroll follows
    }
    void DoBeforeClose() override {
        m_.inscricao_.reset();
        if (m_.finalizando_) return;  // the module's handlers are done with after DataModuleDestroy
        m_.nClientDataSetBeforeClose(*this);
        TnClientDataSet::DoBeforeClose();
    }
    void DoBeforeInsert() override {
        m_.nClientDataSetBeforeInsert(*this);
        TnClientDataSet::DoBeforeInsert();
    }
    void DoOnNewRecord() override {
        m_.preencherCamposMestre();
        if (m_.Importacao())
            if (TnField* origem = FindField(u"ORIGEMDADO"); origem && origem->IsNull())
                origem->SetAsInteger(3);
        m_.nClientDataSetNewRecord(*this);
        TnClientDataSet::DoOnNewRecord();
        m_.ConfigurarAutoValor(*this);
    }
    void DoAfterInsert() override {
        m_.nClientDataSetAfterInsert(*this);
        TnClientDataSet::DoAfterInsert();
    }
    void DoBeforeEdit() override {
        m_.nClientDataSetBeforeEdit(*this);
        TnClientDataSet::DoBeforeEdit();
    }
    void DoAfterEdit() override {
        m_.nClientDataSetAfterEdit(*this);
        TnClientDataSet::DoAfterEdit();
        m_.depoisDeLinha();
    }
    void DoBeforePost() override {
        m_.nClientDataSetBeforePost(*this);
        TnClientDataSet::DoBeforePost();
        if (!editando(*this)) return;  // a handler posted or cancelled the row
        m_.ValidarDado();
        m_.conferirChaveInalterada();
        m_.conferirObrigatorios();
        inserindo = State() == dsInsert;
        if (m_.armazenaNoPost()) m_.armazenar(inserindo ? ukInsert : ukModify);
    }
    void DoAfterPost() override {
        m_.digitadosCloud_.clear();
        if (m_.armazenaNoPost()) MergeChangeLog();
        m_.nClientDataSetAfterPost(*this);
        TnClientDataSet::DoAfterPost();
        m_.depoisDeLinha();
        if (inserindo && m_.AutoInsert() && m_.Visual() && !m_.Importacao()) {
            inserindo = false;
            Append();
        }
        inserindo = false;
    }
    void DoBeforeCancel() override {
        m_.nClientDataSetBeforeCancel(*this);
        TnClientDataSet::DoBeforeCancel();
    }
    void DoAfterCancel() override {
        m_.digitadosCloud_.clear();
        m_.nClientDataSetAfterCancel(*this);
        TnClientDataSet::DoAfterCancel();
        m_.depoisDeLinha();
    }
    void DoBeforeDelete() override {
        m_.nClientDataSetBeforeDelete(*this);
        TnClientDataSet::DoBeforeDelete();
        if (m_.armazenaNoPost()) m_.armazenar(ukDelete);
    }
    void DoAfterDelete() override {
        if (m_.armazenaNoPost()) MergeChangeLog();
        m_.nClientDataSetAfterDelete(*this);
        TnClientDataSet::DoAfterDelete();
    }
    void DoBeforeScroll() override {
        m_.nClientDataSetBeforeScroll(*this);
        TnClientDataSet::DoBeforeScroll();
    }
    void DoAfterScroll() override {
        m_.nClientDataSetAfterScroll(*this);
        TnClientDataSet::DoAfterScroll();
        m_.depoisDeLinha();
    }
    void DoBeforeRefreshRecord() override {
        m_.nClientDataSetBeforeRefreshRecord(*this);
        TnClientDataSet::DoBeforeRefreshRecord();
    }
    void DoAfterRefresh() override {
        m_.nClientDataSetAfterRefresh(*this);
        TnClientDataSet::DoAfterRefresh();
        m_.depoisDeLinha();
    }
    void DoOnCalcFields() override {
        m_.nClientDataSetCalcFields(*this);
        TnClientDataSet::DoOnCalcFields();
    }

  private:
    TnDMClientDataSet& m_;
};

// ---------------------------------------------------------------------------------------------
// TnDMClientDataSet

TnDMClientDataSet::TnDMClientDataSet()
    : dataSet_(std::make_unique<DataSetModulo>(*this)),
      contexto_(std::make_unique<ContextoRegistro>(*dataSet_)) {
    dataSet_->SetOwner(this);
}

TnDMClientDataSet::~TnDMClientDataSet() {
    SetDmMaster(nullptr, QString(), QString());
    for (TnDMClientDataSet* detalhe : detalhes_) detalhe->mestre_ = nullptr;
    inscricao_.reset();
}

TnClientDataSet& TnDMClientDataSet::nClientDataSet() {
    return *dataSet_;
}

const TnClientDataSet& TnDMClientDataSet::nClientDataSet() const {
    return *dataSet_;
}

const DescricaoModulo& TnDMClientDataSet::Descricao() const {
    return descricao_ ? *descricao_ : descricaoVazia();
}

QString TnDMClientDataSet::ChavePrimaria() const {
    return Inicializado() ? chavePrimaria_ : Nutilform::ChavePrimaria(Descricao());
}

QString TnDMClientDataSet::PegarVerificaSelecao() const {
    return Descricao().DefAdic().VerificaSelecao;
}

QString TnDMClientDataSet::VerificaSelecao() const {
    return VerificaSelecaoEfetiva(PegarVerificaSelecao(), verificaSelecaoManual_);
}

void TnDMClientDataSet::AntesDataModuleCreate() {
    criarCampos();
}

void TnDMClientDataSet::DepoisDataModuleDestroy() {
    finalizando_ = true;
    for (const auto& [classe, instancia] : detalhesCriados_) Nutilform::DestruirDM(classe, instancia);
    detalhesCriados_.clear();
    dataSet_->Close();
}

// The fields exist from creation, with the description's definitions, so that DataModuleCreate
// may change them; the dictionary completes the definitions when the dataset opens.
void TnDMClientDataSet::criarCampos() {
    descricao_ = DescricoesRegistradas().procurar(NomeDescricao());
    const DescricaoModulo& descricao = Descricao();
    podeAlterarChave_ = podeAlterarChave_ && descricao.PodeAlterarChave();
    infoDetalhes_ = descricao.Detalhes();
    chavePrimaria_ = Nutilform::ChavePrimaria(descricao);
    dataSet_->GetGridSettings() = descricao.GridSettings();
    const QStringList chave = nomesDaLista(chavePrimaria_);
    for (const CampoDescrito& campo : descricao.campos()) {
        const TFieldType tipo = tipoDoCampo(campo.tipo());
        TnField* field = nullptr;
        if (campo.calculado())
            field = &dataSet_->AddCalculatedField(campo.nome(), tipo, campo.tamanho());
        else if (tipo == ftFMTBcd)
            field = &dataSet_->AddBcdField(campo.nome(), campo.precisao(), campo.escala());
        else
            field = &dataSet_->AddField(campo.nome(), tipo, campo.tamanho());
        auto definicao = std::make_shared<TnDefinicao>(campo.definicao());
        if (definicao->Definida(u"Required"_s)) field->SetRequired(definicao->Required());
        if (chave.contains(campo.nome(), Qt::CaseInsensitive))
            field->SetProviderFlags(field->ProviderFlags() | pfInKey);
        field->SetDefinicao(std::move(definicao));
    }
    if (!descricao.Tabela().isEmpty() || !descricao.SQL().trimmed().isEmpty()) {
        provider_ = std::make_unique<TnDataSetProvider>(descricao);
        if (provider_->ChavePrimaria().isEmpty()) provider_->SetChavePrimaria(chavePrimaria_);
        provider_->BeforeUpdateRecord = [this](TnDataSetProvider& sender, TnClientDataSet& dataSet,
                                               TnDelta& delta, TUpdateKind tipo, bool& applied) {
            nDataSetProviderBeforeUpdateRecord(sender, dataSet, delta, tipo, applied);
        };
        provider_->AfterUpdateRecord = [this](TnDataSetProvider& sender, TnClientDataSet& dataSet,
                                              TnDelta& delta, TUpdateKind tipo) {
            nDataSetProviderAfterUpdateRecord(sender, dataSet, delta, tipo);
        };
        dataSet_->SetProvedor(provider_.get());
    }
}

// ---- opening ----

bool TnDMClientDataSet::Aberto() const {
    return dataSet_->Active();
}

bool TnDMClientDataSet::temFonte() const {
    return provider_ != nullptr;
}

bool TnDMClientDataSet::armazenaNoPost() const {
    return aplicarNoPost_ && provider_ && !provider_->Tabela().isEmpty();
}

void TnDMClientDataSet::Abrir() {
    if (Aberto()) return;
    if (mestre_) chaveMestreLida_ = valoresMestre();
    dataSet_->Open();
}

void TnDMClientDataSet::Fechar() {
    dataSet_->Close();
}

void TnDMClientDataSet::prepararAbertura() {
    aplicarDefinicoes();
    vincularHandlers();
    if (provider_) {
        provider_->SetCondicao(condicaoLeitura());
        provider_->SetPacketRecords(sobDemanda_ ? 0 : packetRecords_ > 0 ? packetRecords_ : -1);
        provider_->SetPodeAlterarChave(podeAlterarChave_);
    }
}

void TnDMClientDataSet::depoisDeAbrir() {
    marcarPrimeiroPacote();
    if (VerificaSelecao().isEmpty()) return;
    inscricao_ =
        std::make_unique<InscricaoSelecao>(nDMSelecao().Inscrever([this] { return VerificaSelecao(); },
                                                                  [this](bool) {
                                                                      LimparChaveConfig();
                                                                      Refresh();
                                                                  }));
}

// The dictionary completes each definition (what the module set itself stays), and the
// definition gives the field its properties and the screen its starting state.
void TnDMClientDataSet::aplicarDefinicoes() {
    const Nutildicionario::TnDicionario& dicionario = Nutildicionario::Dicionario();
    for (int i = 0; i < dataSet_->FieldCount(); ++i) {
        TnField& field = dataSet_->Fields(i);
        const std::shared_ptr<TnDefinicao>& definicao = field.Definicao();
        if (!definicao) continue;
        if (!definicao->Dicionario().isEmpty()) dicionario.AplicarDicionario(*definicao);
        const TnDefinicao& def = *definicao;
        auto definida = [&](const char* nome) { return def.Definida(QString::fromLatin1(nome)); };
        if (definida("DisplayLabel")) field.SetDisplayLabel(def.DisplayLabel());
        if (definida("Required")) field.SetRequired(def.Required());
        if (definida("Visible")) field.SetVisible(def.Visible());
        if (definida("DisplayWidth")) field.SetDisplayWidth(def.DisplayWidth());
        if (definida("DisplayFormat")) field.SetDisplayFormat(def.DisplayFormat());
        if (definida("EditFormat")) field.SetEditFormat(def.EditFormat());
        if (definida("EditMask")) field.SetEditMask(def.EditMask());
        if (definida("MinValue")) field.SetMinValue(def.MinValue());
        if (definida("MaxValue")) field.SetMaxValue(def.MaxValue());
        if (definida("DefaultExpression")) field.SetDefaultExpression(def.DefaultExpression());
        EdEstado::EstadoCampo estado;
        estado.enabled = def.Enabled();
        estado.visible = field.Visible();
        estado.required = field.Required();
        estado.readOnly = def.ReadOnly();
        estado.mask = field.EditMask();
        estado.button = !def.Evento(u"Definicao.OnButtonClick"_s).trimmed().isEmpty();
        ed_.Iniciar(field.FieldName(), estado);
    }
}

void TnDMClientDataSet::RegistrarHandler(const QString& nome, TnHandlerCampo handler) {
    handlers_[nome.trimmed().toUpper()].campo = std::move(handler);
}

void TnDMClientDataSet::RegistrarHandler(const QString& nome, TnHandlerSetText handler) {
    handlers_[nome.trimmed().toUpper()].setText = std::move(handler);
}

void TnDMClientDataSet::RegistrarHandler(const QString& nome, TnHandlerGetText handler) {
    handlers_[nome.trimmed().toUpper()].getText = std::move(handler);
}

// Binds, once, the handlers the definitions name to the field events. Every field's OnChange
// also re-evaluates the expressions that read the field, after the handler.
void TnDMClientDataSet::vincularHandlers() {
    if (handlersVinculados_) return;
    auto procurar = [this](const TnField& field, const QString& evento) -> const Handler* {
        const QString nome = field.Definicao() ? field.Definicao()->Evento(evento) : QString();
        if (nome.trimmed().isEmpty()) return nullptr;
        const auto it = handlers_.constFind(nome.trimmed().toUpper());
        if (it == handlers_.constEnd() && !ExigeHandlers()) return nullptr;
        if (it == handlers_.constEnd())
            throw EnError(u"O módulo %1 não tem o tratador \"%2\" do evento %3 do campo %4."_s.arg(
                NomeModulo(), nome, evento, field.FieldName()));
        return &*it;
    };
    auto exigir = [&](const Handler* handler, bool presente, const TnField& field, const QString& evento) {
        if (handler && !presente)
            throw EnError(
                u"O tratador \"%1\" do evento %2 do campo %3 do módulo %4 não é do tipo "
                "que o evento pede."_s.arg(field.Definicao()->Evento(evento), evento, field.FieldName(),
                                           NomeModulo()));
    };
    for (int i = 0; i < dataSet_->FieldCount(); ++i) {
        TnField& field = dataSet_->Fields(i);
        const Handler* onChange = procurar(field, u"OnChange"_s);
        exigir(onChange, onChange && onChange->campo, field, u"OnChange"_s);
        TnField::TFieldNotifyEvent anterior = field.OnChange;
        TnHandlerCampo handler = onChange ? onChange->campo : TnHandlerCampo();
        field.OnChange = [this, anterior, handler](TnField& f) {
            if (handler) handler(f);
            if (anterior) anterior(f);
            aoMudarCampo(f);
        };

        const Handler* onSetText = procurar(field, u"OnSetText"_s);
        exigir(onSetText, onSetText && onSetText->setText, field, u"OnSetText"_s);
        const bool maiusculas = field.Definicao() && field.Definicao()->UpperCase();
        if (onSetText || maiusculas) {
            TnHandlerSetText setText = onSetText ? onSetText->setText : TnHandlerSetText();
            field.OnSetText = [setText, maiusculas](TnField& f, const QString& texto) {
                const QString digitado = maiusculas ? texto.toUpper() : texto;
                if (setText)
                    setText(f, digitado);
                else
                    f.SetAsString(digitado);
            };
        }
        if (const Handler* onGetText = procurar(field, u"OnGetText"_s)) {
            exigir(onGetText, bool(onGetText->getText), field, u"OnGetText"_s);
            field.OnGetText = onGetText->getText;
        }
        auto vincular = [&](const QString& evento, TnField::TFieldNotifyEvent& slot) {
            if (const Handler* h = procurar(field, evento)) {
                exigir(h, bool(h->campo), field, evento);
                slot = h->campo;
            }
        };
        vincular(u"OnValidate"_s, field.OnValidate);
        vincular(u"Definicao.OnEnter"_s, field.OnEnter);
        vincular(u"Definicao.OnExit"_s, field.OnExit);
        vincular(u"Definicao.OnChange"_s, field.OnControlChange);
        vincular(u"Definicao.OnButtonClick"_s, field.OnButtonClick);
    }
    handlersVinculados_ = true;
}

QVariantList TnDMClientDataSet::valoresMestre() const {
    QVariantList valores;
    if (!mestre_) return valores;
    for (const QString& campo : camposMestre_) valores.append(mestre_->dataSet_->FieldByName(campo).Value());
    return valores;
}

// A detail reads the rows of its master's row: each linked column equal to the master's value
// (a new master row without key reads none).
QString TnDMClientDataSet::condicaoMestre() const {
    if (!mestre_) return QString();
    const QVariantList valores = valoresMestre();
    QStringList partes;
    const QString alias = Descricao().Alias().isEmpty() ? QString() : Descricao().Alias() + u'.';
    for (int i = 0; i < camposDetalhe_.size(); ++i)
        partes.append(Nutil::ValorParaSQL(alias + camposDetalhe_.at(i), u"="_s, valores.value(i)));
    return partes.join(u" and "_s);
}

// The rows a module reads: its selection keys (a key without value raises), its master's row,
// and the filter its code set.
QString TnDMClientDataSet::condicaoLeitura() const {
    QStringList condicoes;
    const QString chaves = VerificaSelecao();
    if (!chaves.isEmpty()) condicoes.append(nDMSelecao().Selecao().Condicao(chaves, Descricao().Alias()));
    condicoes << condicaoMestre() << filtroSQL_;
    return juntarCondicoes(condicoes);
}

// Re-reads the rows with the condition of now (selection, master row).
void TnDMClientDataSet::reler() {
    if (!Aberto() || !provider_) return;
    if (mestre_) chaveMestreLida_ = valoresMestre();
    provider_->SetCondicao(condicaoLeitura());
    dataSet_->Refresh();
    marcarPrimeiroPacote();
}

void TnDMClientDataSet::Refresh() {
    TnDM::Refresh();
    if (!podeRefresh_) return;
    reler();
}

int TnDMClientDataSet::FetchRegistros(const QString& condicao) {
    if (!Aberto()) Abrir();
    if (!provider_) return 0;
    provider_->SetCondicao(condicaoLeitura());
    return provider_->FetchRegistros(*dataSet_, condicao);
}

int TnDMClientDataSet::GetNextPacket() {
    // Once a packet came short the table is read to its end: asking again would read by
    // position the rows stored since, which the dataset holds already.
    if (!provider_ || !Aberto() || packetRecords_ <= 0 || fimPacotes_) return 0;
    const int lidas = provider_->GetNextPacket(*dataSet_);
    if (lidas < packetRecords_) fimPacotes_ = true;
    return lidas;
}

void TnDMClientDataSet::marcarPrimeiroPacote() {
    fimPacotes_ = packetRecords_ > 0 && dataSet_->RecordCount() < packetRecords_;
}

int TnDMClientDataSet::ApplyUpdates(int maxErros) {
    return dataSet_->ApplyUpdates(maxErros);
}

bool TnDMClientDataSet::TemTrabalhoPendente() const {
    return editando(*dataSet_) || dataSet_->ChangeCount() > 0;
}

void TnDMClientDataSet::AtualizarRegistros(const QString& condicao) {
    if (!Aberto() || !provider_ || TemTrabalhoPendente()) return;
    dataSet_->RemoverLinhas(dataSet_->LocalizarTodos(condicao));
    provider_->SetCondicao(condicaoLeitura());
    provider_->FetchRegistros(*dataSet_, condicao);
    ConfigurarRegistro();
}

void TnDMClientDataSet::ExcluirRegistros(const QString& condicao) {
    if (!Aberto()) return;
    const std::vector<TnBookmark> carregadas = dataSet_->LocalizarTodos(condicao);
    if (carregadas.empty()) return;
    if (dataSet_->State() == dsEdit &&
        std::find(carregadas.begin(), carregadas.end(), dataSet_->Bookmark()) != carregadas.end())
        dataSet_->Cancel();
    dataSet_->RemoverLinhas(carregadas);
    ConfigurarRegistro();
}

// ---- configuration ----

void TnDMClientDataSet::Configurar(TnFrm* form) {
    if (!Aberto()) Abrir();
    AntesConfigurar(form);
    DepoisConfigurar(form);
    ConfigurarTabela();
    ConfigurarRegistro();
}

void TnDMClientDataSet::AntesConfigurar(TnFrm*) {}
void TnDMClientDataSet::DepoisConfigurar(TnFrm*) {}
void TnDMClientDataSet::ConfigurarTabela() {}
void TnDMClientDataSet::ConfigurarCampo(const TnSender&) {}
void TnDMClientDataSet::ConfigurarAutoValor(const TnSender&) {}
void TnDMClientDataSet::ConfigurarAutoRequerido(const TnSender&) {}

// One round of evaluation (the row configured, or a change followed): the results of repeatable
// expressions are reused inside it until a value of the row changes. A round opened inside
// another starts afresh, as does every value written.
struct TnDMClientDataSet::Rodada {
    explicit Rodada(TnDMClientDataSet& modulo) : modulo_(modulo) {
        ++modulo_.rodadas_;
        modulo_.resultados_.clear();
    }
    ~Rodada() {
        if (--modulo_.rodadas_ == 0) modulo_.resultados_.clear();
    }
    Rodada(const Rodada&) = delete;
    Rodada& operator=(const Rodada&) = delete;

  private:
    TnDMClientDataSet& modulo_;
};

QVariant TnDMClientDataSet::resultadoExpressao(const QString& texto) {
    std::shared_ptr<const Expressao> expressao = Expressao::compilar(texto);
    if (rodadas_ == 0 || !expressao->repetivel()) return expressao->avaliar(*contexto_);
    const auto achado = resultados_.find(expressao.get());
    if (achado != resultados_.end()) return achado->second.second;
    QVariant resultado = expressao->avaliar(*contexto_);
    const Expressao* chave = expressao.get();
    resultados_.emplace(chave, std::make_pair(std::move(expressao), resultado));
    return resultado;
}

void TnDMClientDataSet::ConfigurarRegistro() {
    if (!Aberto()) return;
    contexto_->cache().limpar();
    {
        Rodada rodada(*this);
        for (int i = 0; i < dataSet_->FieldCount(); ++i) avaliarExpressoes(dataSet_->Fields(i));
    }
    ConfigurarCampo(*dataSet_);
    ConfigurarAutoRequerido(*dataSet_);
}

void TnDMClientDataSet::ChecarConfigurarCampo(const TnSender& sender) {
    if (sender.EhDataSet()) {
        ConfigurarRegistro();
        return;
    }
    ConfigurarCampo(sender);
    ConfigurarAutoRequerido(sender);
    aoMudarCampo(*sender.Field());
}

void TnDMClientDataSet::ChecarConfigurarCampo(const QString& campo) {
    ChecarConfigurarCampo(TnSender(dataSet_->FieldByName(campo)));
}

void TnDMClientDataSet::ChecarConfigurarAutoValor(const TnSender& sender) {
    ConfigurarAutoValor(sender);
}

void TnDMClientDataSet::ChecarConfigurarAutoValor(const QString& campo) {
    ChecarConfigurarAutoValor(TnSender(dataSet_->FieldByName(campo)));
}

// After a row became current or changed state: the row is configured again and the details
// follow the master's row.
void TnDMClientDataSet::depoisDeLinha() {
    ConfigurarRegistro();
    acompanharMestre();
}

// The expressions of one field (all, or those of the bits of `quais`), in the documented order:
// value (written only while editing, always when forced, else only into an empty field), clear,
// enabled, visible, required, mask, style.
void TnDMClientDataSet::avaliarExpressoes(TnField& campo, unsigned quais) {
    const std::shared_ptr<TnDefinicao>& definicao = campo.Definicao();
    if (!definicao || definicao->Expressoes().Vazia()) return;
    const TnExpressoesField& e = definicao->Expressoes();
    const QString nome = campo.FieldName();
    const bool podeEscrever = editando(*dataSet_) && campo.IsStored() && !campo.ReadOnly();
    QString texto;
    try {
        auto valor = [&](const QString& t) {
            texto = t;
            return resultadoExpressao(t);
        };
        auto logico = [&](const QString& t) {
            texto = t;
            if (const auto resultado = Nfieldexpressions_u::ValorLogico(resultadoExpressao(t)))
                return *resultado;
            return Expressao::compilar(t)->avaliarLogico(*contexto_);  // raises the evaluator's own message
        };
        int bit = 0;
        auto tem = [&](const QString& t) { return (quais & (1u << bit++)) != 0 && !t.trimmed().isEmpty(); };
        if (tem(e.ExpressaoValue()) && podeEscrever) {
            const QVariant resultado = valor(e.ExpressaoValue());
            const bool mantemDigitado = e.PermiteAlterarValorCloud() && Nutil::EhHttpExe() &&
                                        digitadosCloud_.contains(nome.toUpper());
            if (!vorb::field_value::nulo(resultado) && !mantemDigitado &&
                (e.ForcarValor() || campo.IsNull())) {
                const QVariant convertido = campo.ConverterValor(resultado);
                if (!vorb::dataset_cells::iguais(convertido, campo.Value())) {
                    resultados_.clear();
                    campo.SetValue(convertido);
                    resultados_.clear();
                }
            }
        }
        if (tem(e.ExpressaoClear()) && podeEscrever && logico(e.ExpressaoClear()) && !campo.IsNull()) {
            resultados_.clear();
            campo.Clear();
            resultados_.clear();
        }
        if (tem(e.ExpressaoEnabled())) ed_.SetEnabled(nome, logico(e.ExpressaoEnabled()));
        if (tem(e.ExpressaoVisible())) ed_.SetVisible(nome, logico(e.ExpressaoVisible()));
        if (tem(e.ExpressaoRequired())) EdRequiredField(nome, logico(e.ExpressaoRequired()));
        if (tem(e.ExpressaoMask())) ed_.SetMask(nome, valor(e.ExpressaoMask()).toString());
        if (tem(e.ExpressaoStyle())) ed_.SetStyle(nome, valor(e.ExpressaoStyle()).toString());
    } catch (const EnErroExpressao& erro) {
        throw EnField(nome, u"Campo %1: %2"_s.arg(campo.DisplayLabel(), erro.message()));
    }
}

unsigned TnDMClientDataSet::expressoesQueLeem(const TnField& campo, const QString& nome) const {
    const std::shared_ptr<TnDefinicao>& definicao = campo.Definicao();
    if (!definicao || definicao->Expressoes().Vazia()) return 0;
    const QStringList textos = textosExpressoes(definicao->Expressoes());
    LeiturasCampo& leituras = leituras_[definicao.get()];
    if (leituras.textos != textos) {
        leituras.textos = textos;
        leituras.expressoes.assign(static_cast<std::size_t>(textos.size()), nullptr);
        leituras.falhas = 0;
        for (int i = 0; i < textos.size(); ++i) {
            if (textos.at(i).trimmed().isEmpty()) continue;
            try {
                leituras.expressoes[static_cast<std::size_t>(i)] = Expressao::compilar(textos.at(i));
            } catch (const EnErroExpressao&) {
                leituras.falhas |= 1u << i;  // evaluated, the fault is reported with the field's name
            }
        }
    }
    unsigned quais = leituras.falhas;
    for (std::size_t i = 0; i < leituras.expressoes.size(); ++i)
        if (leituras.expressoes[i] && leituras.expressoes[i]->leNome(nome)) quais |= 1u << i;
    return quais;
}

// A changed field: the expressions that read it are evaluated again (only those, not the other
// expressions of their fields), fields in declared order. A value they write counts as a change
// of its own; each expression is evaluated at most once per original change, which ends cycles.
void TnDMClientDataSet::aoMudarCampo(TnField& campo) {
    if (!Aberto() || !campo.IsStored()) return;
    filaMudancas_.append(campo.FieldName());
    if (reavaliando_) return;
    reavaliando_ = true;
    Rodada rodada(*this);
    std::vector<unsigned> avaliadas(static_cast<std::size_t>(dataSet_->FieldCount()), 0);
    try {
        while (!filaMudancas_.isEmpty()) {
            const QString nome = filaMudancas_.takeFirst();
            for (int i = 0; i < dataSet_->FieldCount() && i < static_cast<int>(avaliadas.size()); ++i) {
                TnField& outro = dataSet_->Fields(i);
                const unsigned quais = expressoesQueLeem(outro, nome) & ~avaliadas[i];
                if (quais == 0) continue;
                avaliadas[i] |= quais;
                avaliarExpressoes(outro, quais);
            }
        }
    } catch (...) {
        reavaliando_ = false;
        filaMudancas_.clear();
        throw;
    }
    reavaliando_ = false;
}

// ---- the post and the store ----

void TnDMClientDataSet::ValidarDado() {
    TnDM::ValidarDado();
}

// A key that cannot change (PodeAlterarChave false) is refused when an existing row changed it.
void TnDMClientDataSet::conferirChaveInalterada() {
    if (podeAlterarChave_ || dataSet_->State() != dsEdit) return;
    for (const QString& nome : nomesDaLista(ChavePrimaria())) {
        const TnField& campo = dataSet_->FieldByName(nome);
        if (campo.Changed())
            throw EnField(campo.FieldName(),
                          u"O campo %1 faz parte da chave do registro e não pode ser alterado."_s.arg(
                              campo.DisplayLabel()));
    }
}

// Before the store (the dataset checks again afterwards). A key given at store time from its
// sequence is not asked for yet.
void TnDMClientDataSet::conferirObrigatorios() {
    const bool inserindo = dataSet_->State() == dsInsert;
    for (int i = 0; i < dataSet_->FieldCount(); ++i) {
        const TnField& campo = dataSet_->Fields(i);
        if (!campo.Required() || campo.FieldKind() != fkData) continue;
        if (inserindo && campo.Definicao() && campo.Definicao()->AutoIncrementar()) continue;
        const bool vazio = campo.IsNull() || (campo.IsText() && campo.AsString().isEmpty());
        if (vazio) throw EnField(campo.FieldName(), u"Campo %1 é obrigatório."_s.arg(campo.DisplayLabel()));
    }
}

// The provider stores the row in write transaction 1 (under a savepoint inside the caller's); on
// failure its work is undone and the row stays as typed, in edit.
void TnDMClientDataSet::armazenar(TUpdateKind tipo) {
    try {
        provider_->AplicarRegistroAtual(*dataSet_, tipo);
    } catch (const Nutilexception::EnErroBanco& erro) {
        if (tipo == ukInsert && erro.tipo() == Nutilexception::ErroChaveDuplicada) tratarChaveDuplicada();
        throw;
    }
}

QString TnDMClientDataSet::descricaoChave() const {
    QStringList partes;
    for (const QString& nome : nomesDaLista(ChavePrimaria())) {
        const TnField& campo = dataSet_->FieldByName(nome);
        partes.append(u"%1 = %2"_s.arg(campo.DisplayLabel(), campo.AsString()));
    }
    return partes.join(u", "_s);
}

// Another user stored a row with this key meanwhile. "Inserir novo" keeps the new row for the
// user to give it another key; "Alterar este" goes to the stored row and puts the typed values
// into it, for the user to confirm. Either way this post ends silently. Where no question may be
// asked the failure is raised with the key.
void TnDMClientDataSet::tratarChaveDuplicada() {
    const QString mensagem = u"Registro com esta chave já cadastrada por outro usuário."_s;
    if (!PodeInteragir()) throw EnError(mensagem + u"\r\nChave: "_s + descricaoChave());
    const QStringList chave = nomesDaLista(ChavePrimaria());
    const int resposta = Ndialogs::nMessageDlg(mensagem, Ndialogs::TipoDialogo::Confirmacao,
                                               {Ndialogs::BotaoInserirNovo, Ndialogs::BotaoAlterarEste}, 0);
    if (resposta != 1) {
        // The user gives another key: the focus goes to the last key field that is typed (the
        // first ones usually come from the selection or the master).
        for (auto nome = chave.crbegin(); nome != chave.crend(); ++nome) {
            const TnField& campo = dataSet_->FieldByName(*nome);
            if (!(campo.Definicao() && campo.Definicao()->AutoIncrementar())) {
                EdFocusedField(campo.FieldName());
                break;
            }
        }
        Abort();
    }
    QVariantList valoresChave;
    std::vector<std::pair<QString, QVariant>> digitados;
    for (int i = 0; i < dataSet_->FieldCount(); ++i) {
        const TnField& campo = dataSet_->Fields(i);
        if (campo.FieldKind() != fkData) continue;
        if (chave.contains(campo.FieldName(), Qt::CaseInsensitive))
            valoresChave.append(campo.Value());
        else if (!campo.ReadOnly())
            digitados.emplace_back(campo.FieldName(), campo.Value());
    }
    dataSet_->Cancel();
    const QString campos = chave.join(u';');
    if (!dataSet_->Locate(campos, valoresChave)) {
        QStringList condicao;
        for (int i = 0; i < chave.size(); ++i)
            condicao.append(Nutil::ValorParaSQL(chave.at(i), u"="_s, valoresChave.at(i)));
        FetchRegistros(condicao.join(u" and "_s));
        if (!dataSet_->Locate(campos, valoresChave))
            throw EnError(mensagem +
                          u"\r\nO registro %1 está fora da seleção atual."_s.arg(descricaoChave()));
    }
    dataSet_->Edit();
    for (const auto& [nome, valor] : digitados) dataSet_->FieldByName(nome).SetValue(valor);
    Abort();
}

// ---- field state ----

bool TnDMClientDataSet::EdEnabledField(const QString& campo) const {
    return ed_.Enabled(dataSet_->FieldByName(campo).FieldName());
}
void TnDMClientDataSet::EdEnabledField(const QString& campo, bool on) {
    ed_.SetEnabled(dataSet_->FieldByName(campo).FieldName(), on);
}
bool TnDMClientDataSet::EdVisibleField(const QString& campo) const {
    return ed_.Visible(dataSet_->FieldByName(campo).FieldName());
}
void TnDMClientDataSet::EdVisibleField(const QString& campo, bool on) {
    ed_.SetVisible(dataSet_->FieldByName(campo).FieldName(), on);
}
bool TnDMClientDataSet::EdRequiredField(const QString& campo) const {
    return dataSet_->FieldByName(campo).Required();
}
void TnDMClientDataSet::EdRequiredField(const QString& campo, bool on) {
    TnField& field = dataSet_->FieldByName(campo);
    field.SetRequired(on);
    ed_.SetRequired(field.FieldName(), on);
}
bool TnDMClientDataSet::EdReadOnlyField(const QString& campo) const {
    return ed_.ReadOnly(dataSet_->FieldByName(campo).FieldName());
}
void TnDMClientDataSet::EdReadOnlyField(const QString& campo, bool on) {
    ed_.SetReadOnly(dataSet_->FieldByName(campo).FieldName(), on);
}
bool TnDMClientDataSet::EdButtonField(const QString& campo) const {
    return ed_.Button(dataSet_->FieldByName(campo).FieldName());
}
void TnDMClientDataSet::EdButtonField(const QString& campo, bool on) {
    ed_.SetButton(dataSet_->FieldByName(campo).FieldName(), on);
}
void TnDMClientDataSet::EdClearField(const QString& campo) {
    TnField& field = dataSet_->FieldByName(campo);
    if (editando(*dataSet_) && !field.IsNull()) field.Clear();
    ed_.Notificar(field.FieldName(), EdEstado::Aspecto::Clear);
}
void TnDMClientDataSet::EdFocusedField(const QString& campo, bool foco) {
    const TnField& field = dataSet_->FieldByName(campo);
    if (foco) ed_.Focar(field.FieldName());
}
QObject* TnDMClientDataSet::EdFindFieldControl(const QString& campo) const {
    return ed_.Controle(dataSet_->FieldByName(campo).FieldName());
}
void TnDMClientDataSet::SelecionarConteudo(const QString& campo) {
    ed_.Notificar(dataSet_->FieldByName(campo).FieldName(), EdEstado::Aspecto::SelectContents);
}
void TnDMClientDataSet::SelecionarProximoControl(const QString& campo) {
    ed_.Notificar(dataSet_->FieldByName(campo).FieldName(), EdEstado::Aspecto::NextControl);
}
void TnDMClientDataSet::PosicionarCursorNoFim(const QString& campo) {
    ed_.Notificar(dataSet_->FieldByName(campo).FieldName(), EdEstado::Aspecto::CursorAtEnd);
}

QVariant TnDMClientDataSet::EdFindValueDataSetLookup(const QString& campoChave,
                                                     const QString& camposResultado) {
    return ValorLookup(*this, dataSet_->FieldByName(campoChave), camposResultado);
}

// ---- details ----

void TnDMClientDataSet::AddInfoDetalhe(const QString& classe, const QString& camposMestre,
                                       const QString& camposDetalhe) {
    infoDetalhes_.push_back({classe.trimmed(), camposMestre.trimmed(), camposDetalhe.trimmed()});
}

void TnDMClientDataSet::SetDmMaster(TnDMClientDataSet* mestre, const QString& camposMestre,
                                    const QString& camposDetalhe) {
    if (mestre_) {
        auto& irmaos = mestre_->detalhes_;
        irmaos.erase(std::remove(irmaos.begin(), irmaos.end(), this), irmaos.end());
    }
    mestre_ = mestre;
    camposMestre_ = nomesDaLista(camposMestre);
    camposDetalhe_ = nomesDaLista(camposDetalhe);
    chaveMestreLida_.clear();
    if (!mestre_) return;
    if (camposMestre_.isEmpty() || camposMestre_.size() != camposDetalhe_.size())
        throw EnError(
            u"O detalhe %1 deve ligar o mesmo número de campos do mestre e do detalhe."_s.arg(NomeModulo()));
    for (const QString& campo : camposMestre_) mestre_->dataSet_->FieldByName(campo);
    for (const QString& campo : camposDetalhe_) dataSet_->FieldByName(campo);
    mestre_->detalhes_.push_back(this);
}

TnDMClientDataSet* TnDMClientDataSet::CriarDetalhe(const QString& classe, const QString& instancia) {
    const DetalheDescrito* info = nullptr;
    for (const DetalheDescrito& detalhe : infoDetalhes_)
        if (detalhe.Classe.compare(classe.trimmed(), Qt::CaseInsensitive) == 0) info = &detalhe;
    if (!info)
        throw EnError(u"O módulo %1 não declara o detalhe %2 (AddInfoDetalhe)."_s.arg(NomeModulo(), classe));
    const QString nomeInstancia = instancia.isEmpty() ? ClassName() + Sufixo() : instancia;
    auto* detalhe = Nutilform::CriarDM<TnDMClientDataSet>(info->Classe, nullptr, nomeInstancia);
    if (!detalhe) return nullptr;
    detalhesCriados_.emplace_back(info->Classe, nomeInstancia);
    if (detalhe->mestre_ != this) detalhe->SetDmMaster(this, info->CamposMestre, info->CamposDetalhe);
    detalhe->Abrir();
    return detalhe;
}

void TnDMClientDataSet::preencherCamposMestre() {
    if (!mestre_) return;
    const QVariantList valores = valoresMestre();
    for (int i = 0; i < camposDetalhe_.size(); ++i)
        dataSet_->FieldByName(camposDetalhe_.at(i)).SetValue(valores.value(i));
}

void TnDMClientDataSet::PreencherEmpresaEstabSelecionados() {
    for (const ChaveSelecao& chave : LerVerificaSelecao(VerificaSelecao())) {
        if (chave.operador != u"="_s ||
            (chave.coluna != u"CODIGOEMPRESA"_s && chave.coluna != u"CODIGOESTAB"_s))
            continue;
        TnField* campo = dataSet_->FindField(chave.coluna);
        const TnParamSelecao* param = nDMSelecao().GetParams().FindParam(chave.nome);
        if (campo && campo->IsNull() && param && !param->IsNull()) campo->SetValue(param->Value());
    }
}

// The open details re-read their rows when the master's row is another one.
void TnDMClientDataSet::acompanharMestre() {
    for (TnDMClientDataSet* detalhe : std::vector<TnDMClientDataSet*>(detalhes_)) {
        if (!detalhe->Aberto()) continue;
        const QVariantList valores = detalhe->valoresMestre();
        bool iguais = valores.size() == detalhe->chaveMestreLida_.size();
        for (int i = 0; iguais && i < valores.size(); ++i)
            iguais = vorb::dataset_cells::iguais(valores.at(i), detalhe->chaveMestreLida_.at(i));
        if (!iguais) detalhe->reler();
    }
}

// ---- dataset events: the framework's steps run in the dataset; these are the module's ----

void TnDMClientDataSet::nClientDataSetBeforeOpen(TnClientDataSet&) {}
void TnDMClientDataSet::nClientDataSetAfterOpen(TnClientDataSet&) {}
void TnDMClientDataSet::nClientDataSetBeforeClose(TnClientDataSet&) {}
void TnDMClientDataSet::nClientDataSetBeforeInsert(TnClientDataSet&) {}
void TnDMClientDataSet::nClientDataSetNewRecord(TnClientDataSet&) {}
void TnDMClientDataSet::nClientDataSetAfterInsert(TnClientDataSet&) {}
void TnDMClientDataSet::nClientDataSetBeforeEdit(TnClientDataSet&) {}
void TnDMClientDataSet::nClientDataSetAfterEdit(TnClientDataSet&) {}
void TnDMClientDataSet::nClientDataSetBeforePost(TnClientDataSet&) {}
void TnDMClientDataSet::nClientDataSetAfterPost(TnClientDataSet&) {}
void TnDMClientDataSet::nClientDataSetBeforeCancel(TnClientDataSet&) {}
void TnDMClientDataSet::nClientDataSetAfterCancel(TnClientDataSet&) {}
void TnDMClientDataSet::nClientDataSetBeforeDelete(TnClientDataSet&) {}
void TnDMClientDataSet::nClientDataSetAfterDelete(TnClientDataSet&) {}
void TnDMClientDataSet::nClientDataSetBeforeScroll(TnClientDataSet&) {}
void TnDMClientDataSet::nClientDataSetAfterScroll(TnClientDataSet&) {}
void TnDMClientDataSet::nClientDataSetBeforeRefreshRecord(TnClientDataSet&) {}
void TnDMClientDataSet::nClientDataSetAfterRefresh(TnClientDataSet&) {}
void TnDMClientDataSet::nClientDataSetCalcFields(TnClientDataSet&) {}
void TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(TnDataSetProvider&, TnClientDataSet&, TnDelta&,
                                                           TUpdateKind, bool&) {}
void TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(TnDataSetProvider&, TnClientDataSet&, TnDelta&,
                                                          TUpdateKind) {}

// ---------------------------------------------------------------------------------------------
// TnDMLookup

TnDMLookup::TnDMLookup() {
    nClientDataSet().SetLogChanges(false);
    SetPodeAlterarChave(false);
    SetAplicarNoPost(false);
}

namespace {
[[noreturn]] void somenteLeitura(const TnDMLookup& modulo) {
    const QString cadastro = modulo.Descricao().CadCons();
    throw EnError(
        cadastro.isEmpty()
            ? u"%1 é uma consulta: os registros não podem ser alterados aqui."_s.arg(modulo.NomeModulo())
            : u"%1 é uma consulta: altere os registros no cadastro %2."_s.arg(modulo.NomeModulo(), cadastro));
}
}  // namespace

void TnDMLookup::nClientDataSetBeforeInsert(TnClientDataSet&) {
    somenteLeitura(*this);
}
void TnDMLookup::nClientDataSetBeforeEdit(TnClientDataSet&) {
    somenteLeitura(*this);
}
void TnDMLookup::nClientDataSetBeforeDelete(TnClientDataSet&) {
    somenteLeitura(*this);
}
