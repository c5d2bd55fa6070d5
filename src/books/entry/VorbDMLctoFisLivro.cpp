#include "books/entry/VorbDMLctoFisLivro.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTextStream>
#include <cmath>

#include "books/entry/VorbDMLctoFisImposto.h"
#include "framework/app/DireitoUsuario.h"
#include "framework/app/Ndialogs.h"
#include "framework/app/ServicoArquivoMorto.h"
#include "framework/core/Errors.h"
#include "framework/core/Pastas.h"
#include "framework/core/Session.h"
#include "framework/data/GerenteImportacao.h"
#include "framework/data/Nutildb_dm.h"
#include "framework/data/Nutilform.h"
#include "framework/dataset/Delta.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/ControleEstab.h"
#include "framework/process/TnDMPowerParam.h"
#include "framework/registers/RegrasCadastro.h"

using namespace Qt::StringLiterals;

namespace {
QString texto(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Switches a flag on for the duration of a scope, whatever leaves it.
class Ligado {
  public:
    explicit Ligado(bool& flag) : flag_(flag) { flag_ = true; }
    ~Ligado() { flag_ = false; }
    Ligado(const Ligado&) = delete;
    Ligado& operator=(const Ligado&) = delete;

  private:
    bool& flag_;
};

void filtrar(TnClientDataSet& dataSet, const QString& filtro) {
    if (dataSet.Filter() != filtro) dataSet.SetFilter(filtro);
    if (!dataSet.Filtered()) dataSet.SetFiltered(true);
}

// The rows of a query as text, one a line with the columns separated by ";", under a line with
// the column names.
void gravarTexto(const QString& arquivo, const QStringList& colunas, const QList<QVariantList>& linhas) {
    QFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate))
        throw EnError(texto("Não foi possível gravar o arquivo ") + arquivo);
    QTextStream escrita(&saida);
    escrita << colunas.join(u';') << '\n';
    for (const QVariantList& linha : linhas) {
        QStringList valores;
        for (const QVariant& valor : linha) valores << (valor.isNull() ? QString() : valor.toString());
        escrita << valores.join(u';') << '\n';
    }
}
}  // namespace

void TVorbDMLctoFisLivro::nClientDataSetBeforeOpen(TnClientDataSet& dataSet) {
    TVorbDMLctoFisDigCFOP::nClientDataSetBeforeOpen(dataSet);
    if (Importacao()) return;
    TnField& pessoa = dataSet.FieldByName(u"CODIGOPESSOA");
    pessoa.SetDisplayWidth(18);
    if (pessoa.Definicao()) pessoa.Definicao()->SetDisplayWidth(18);
}

void TVorbDMLctoFisLivro::nClientDataSetNewRecord(TnClientDataSet& dataSet) {
    TVorbDMLctoFisDigCFOP::nClientDataSetNewRecord(dataSet);
    vorb::registers::preencherSelecao(dataSet, u"CODIGOEMPRESA;CODIGOESTAB"_s);
}

void TVorbDMLctoFisLivro::nClientDataSetBeforeInsert(TnClientDataSet& dataSet) {
    TVorbDMLctoFisDigCFOP::nClientDataSetBeforeInsert(dataSet);
    for (int i = 0; i < dataSet.FieldCount(); ++i) EdEnabledField(dataSet.Fields(i).FieldName(), true);
    FEstaInserindo = true;
}

void TVorbDMLctoFisLivro::nClientDataSetBeforeEdit(TnClientDataSet& dataSet) {
    TVorbDMLctoFisDigCFOP::nClientDataSetBeforeEdit(dataSet);
    ServicoArquivoMorto().VerificaPeriodo(dataSet.FieldByName(u"CODIGOEMPRESA").AsInteger(),
                                          dataSet.FieldByName(u"DATALCTOFIS").AsDate());
}

void TVorbDMLctoFisLivro::nClientDataSetBeforeRefreshRecord(TnClientDataSet& dataSet) {
    TVorbDMLctoFisDigCFOP::nClientDataSetBeforeRefreshRecord(dataSet);
    CarregarLctoFisCFOP(true);
}

void TVorbDMLctoFisLivro::nClientDataSetAfterRefresh(TnClientDataSet& dataSet) {
    TVorbDMLctoFisDigCFOP::nClientDataSetAfterRefresh(dataSet);
    CarregarLctoFisCFOP(true);
}

void TVorbDMLctoFisLivro::nClientDataSetAfterScroll(TnClientDataSet& dataSet) {
    TVorbDMLctoFisDigCFOP::nClientDataSetAfterScroll(dataSet);
    if (!FDMLctoFisImposto) return;
    if (const TnField& pessoa = dataSet.FieldByName(u"CODIGOPESSOA"); !pessoa.IsNull())
        FDMLctoFisImposto->SetCodigoPessoa(pessoa.AsFloat());
    CarregarLctoFisCFOP(false);
}

void TVorbDMLctoFisLivro::nClientDataSetAfterCancel(TnClientDataSet& dataSet) {
    FEstaInserindo = false;
    TVorbDMLctoFisDigCFOP::nClientDataSetAfterCancel(dataSet);
    CarregarLctoFisCFOP(false);
}

void TVorbDMLctoFisLivro::Gravando(const std::function<void()>& acao) {
    FEstaGravando = true;
    try {
        acao();
    } catch (...) {
        FEstaGravando = false;
        throw;
    }
    FEstaGravando = false;
}

void TVorbDMLctoFisLivro::ChecarDuplicidadeDocumento() {
    if (!Importacao()) {
        VerificarDuplicacaoNF(true);
    } else if (FCHAVEImport == 0) {
        FCHAVEImport = nClientDataSet().FieldByName(GetFieldNameChaveLctoFis()).AsLargeInt();
    }
}

void TVorbDMLctoFisLivro::ConfirmarDocumentoRepetido(const QVariant& outra) {
    if (Ndialogs::nMessageDlg(texto("Documento existente, confirma inclusão em duplicidade?"),
                              Ndialogs::TipoDialogo::Confirmacao, Ndialogs::BotoesSimNao()) == 0)
        return;
    TnClientDataSet& cds = nClientDataSet();
    const QVariant empresa = cds.FieldByName(u"CODIGOEMPRESA").Value();
    cds.Cancel();
    if (!cds.Locate(u"CODIGOEMPRESA;"_s + GetFieldNameChaveLctoFis(), {empresa, outra}))
        Ndialogs::nShowMessage(
            texto("O lançamento %1 não encontra-se no período selecionado.").arg(outra.toString()));
    Abort();
}

void TVorbDMLctoFisLivro::CarimbarDocumento(TnClientDataSet& cds, bool automatico) {
    const bool inserindo = cds.State() == dsInsert;
    if (inserindo || cds.Modified()) {
        if (const int usuario = Nutil::codigoUsuarioLogado(); usuario > 0)
            cds.FieldByName(u"CODIGOUSUARIO").SetAsInteger(usuario);
        cds.FieldByName(u"DATAHORALCTOFIS").SetValue(QDateTime::currentDateTime());
    }
    if (!FEstaGravando) return;
    TnField& conciliada = cds.FieldByName(u"CONCILIADA");
    if (inserindo || conciliada.IsNull()) conciliada.SetAsString(u"0"_s);
    cds.FieldByName(u"ORIGEMDADO").SetAsInteger(automatico ? 1 : Importacao() ? 3 : 2);
}

QString TVorbDMLctoFisLivro::NomeComponente() const {
    const QString nome = ClassName().mid(1);
    return Sufixo().isEmpty() ? nome : nome + u'_' + Sufixo();
}

bool TVorbDMLctoFisLivro::IsCalcular() const {
    const TDataSetState estado = nClientDataSet().State();
    return (estado == dsEdit || estado == dsInsert) && !Importacao();
}

bool TVorbDMLctoFisLivro::IsSugerir() const {
    return IsCalcular() && !ManutencaoTela();
}

qint64 TVorbDMLctoFisLivro::ProximaChaveLcto() {
    if (FProximaChaveLcto != 0)
        ++FProximaChaveLcto;
    else
        FProximaChaveLcto = TnDMSQLDataSet::PegarProximoCodigo(
            TabelaLctoFis(), GetFieldNameChaveLctoFis(),
            Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, CodigoEmpresaDocumento()), 0, 1);
    return FProximaChaveLcto;
}

TVorbDMLctoFisImposto& TVorbDMLctoFisLivro::PegarDMLctoFisImposto() {
    if (FDMLctoFisImposto) return *FDMLctoFisImposto;
    auto* grade = Nutilform::CriarDM<TVorbDMLctoFisImposto>(nullptr, NomeComponente());
    if (!grade)
        throw EnError(
            texto("Não é possível abrir os impostos do documento fiscal!\n"
                  "Verifique a permissão de acesso para TVorbDMLctoFisImposto"));
    grade->SetOrigemLcto(OrigemGrade());
    grade->Abrir();
    grade->SetPodeRefresh(false);
    grade->SetDataSetMain(&nClientDataSet());
    grade->SetAoGravarLinha([this](TVorbDMLctoFisImposto& linha) {
        GuardarSugestoesCFOP(linha);
        AoGravarLinhaImposto(linha);
    });
    FDMLctoFisImposto = grade;
    return *grade;
}

TnDMClientDataSet* TVorbDMLctoFisLivro::PegarDMLctoFisCFOP() {
    auto* linhas = Nutilform::CriarDM<TnDMClientDataSet>(ClasseLinhasCFOP(), nullptr, NomeComponente());
    if (!linhas) return nullptr;
    // The book stores the lines of a document at once, after the document itself.
    linhas->SetAplicarNoPost(false);
    if (!VerificaSelecaoManual().isEmpty()) linhas->SetVerificaSelecaoManual(VerificaSelecaoManual());
    linhas->Configurar();
    return linhas;
}

void TVorbDMLctoFisLivro::LimparLctoFisCFOP() {
    if (!FDMLctoFisImposto) return;
    TVorbDMLctoFisImposto& grade = *FDMLctoFisImposto;
    TnClientDataSet& linhas = grade.nClientDataSet();
    grade.InicializarValoresExternos();
    if (linhas.State() == dsEdit || linhas.State() == dsInsert) linhas.Cancel();
    const bool manutencao = grade.ManutencaoCFOP();
    grade.SetManutencaoCFOP(true);
    linhas.EmptyDataSet();
    linhas.MergeChangeLog();
    grade.SetManutencaoCFOP(manutencao);
    grade.TotalizarCDSTotal();
    grade.AtualizarPK();
    grade.InicializarFlags();
}

namespace {
QString filtroDocumento(const TnClientDataSet& documento, const QString& campoChave) {
    return Nutil::ValorParaFiltro(u"CODIGOEMPRESA"_s, u"="_s,
                                  documento.FieldByName(u"CODIGOEMPRESA").Value()) +
           u" and "_s + Nutil::ValorParaFiltro(campoChave, u"="_s, documento.FieldByName(campoChave).Value());
}
}  // namespace

void TVorbDMLctoFisLivro::CarregarLctoFisCFOP(bool refresh) {
    if (!FDMLctoFisImposto) return;
    LimparLctoFisCFOP();
    TVorbDMLctoFisImposto& grade = *FDMLctoFisImposto;
    const TnClientDataSet& documento = nClientDataSet();
    const QString campoChave = GetFieldNameChaveLctoFis();
    grade.SetTotalNF(documento.FieldByName(u"VALORCONTABIL").AsFloat());
    if (documento.FieldByName(campoChave).AsLargeInt() == 0 || documento.State() == dsInsert) return;
    Ligado manutencao(FManutencao);
    grade.SetManutencaoCFOP(true);
    FTemTabelaContabil = false;
    try {
        if (TnDMClientDataSet* dmLinhas = PegarDMLctoFisCFOP()) {
            if (refresh) dmLinhas->Refresh();
            TnClientDataSet& gravadas = dmLinhas->nClientDataSet();
            filtrar(gravadas, filtroDocumento(documento, campoChave));
            TnClientDataSet& linhas = grade.nClientDataSet();
            for (gravadas.First(); !gravadas.Eof(); gravadas.Next()) {
                linhas.Append();
                // Only the grid's stored columns take a value; its lookups follow them.
                for (int i = 0; i < linhas.FieldCount(); ++i) {
                    TnField& campo = linhas.Fields(i);
                    if (campo.FieldKind() != fkData) continue;
                    if (const TnField* origem = gravadas.FindField(campo.FieldName()))
                        campo.SetValue(origem->Value());
                }
                linhas.Post();
                FTemTabelaContabil = FTemTabelaContabil || !linhas.FieldByName(u"CodigoTabCtbFis").IsNull();
            }
            grade.AtualizarPK();
            grade.TotalizarCDSTotal();
            linhas.MergeChangeLog();
        }
    } catch (...) {
        grade.SetManutencaoCFOP(false);
        throw;
    }
    grade.SetManutencaoCFOP(false);
}

void TVorbDMLctoFisLivro::GravarLctoFisCFOP() {
    TnDMClientDataSet* dmLinhas = PegarDMLctoFisCFOP();
    if (!dmLinhas)
        throw EnError(texto("Não é possível gravar os impostos do documento fiscal!\n"
                            "Verifique a permissão de acesso para ") +
                      ClasseLinhasCFOP());
    const TnClientDataSet& documento = nClientDataSet();
    const QString campoChave = GetFieldNameChaveLctoFis();
    const QVariant empresa = documento.FieldByName(u"CODIGOEMPRESA").Value();
    const QVariant chave = documento.FieldByName(campoChave).Value();
    TnClientDataSet& gravadas = dmLinhas->nClientDataSet();
    filtrar(gravadas, filtroDocumento(documento, campoChave));
    // The stored lines go and the grid's come in their place, in one store.
    for (gravadas.Last(); !gravadas.IsEmpty();) gravadas.Delete();
    TnClientDataSet& linhas = PegarDMLctoFisImposto().nClientDataSet();
    FTemTabelaContabil = false;
    const auto clone = Nutildb::CloneCDS(linhas);
    try {
        for (clone->First(); !clone->Eof(); clone->Next()) {
            gravadas.Append();
            for (int i = 0; i < clone->FieldCount(); ++i) {
                const TnField& campo = clone->Fields(i);
                if (TnField* destino = gravadas.FindField(campo.FieldName()))
                    destino->SetValue(campo.Value());
            }
            gravadas.FieldByName(u"CODIGOEMPRESA").SetValue(empresa);
            gravadas.FieldByName(campoChave).SetValue(chave);
            gravadas.FieldByName(u"DATALCTOFIS").SetValue(documento.FieldByName(u"DATALCTOFIS").Value());
            gravadas.FieldByName(u"CODIGOESTAB").SetValue(documento.FieldByName(u"CODIGOESTAB").Value());
            gravadas.Post();
            FTemTabelaContabil = FTemTabelaContabil || !clone->FieldByName(u"CodigoTabCtbFis").IsNull();
        }
    } catch (const EnField& erro) {
        if (gravadas.State() != dsBrowse) gravadas.Cancel();
        gravadas.CancelUpdates();
        if (PegarDMLctoFisImposto().nClientDataSet().FindField(erro.fieldName()))
            PegarDMLctoFisImposto().EdFocusedField(erro.fieldName());
        throw;
    }
    if (gravadas.ChangeCount() == 0) return;
    gravadas.LimparMensagensFalha();
    if (dmLinhas->ApplyUpdates(0) > 0) {
        const QString falhas = gravadas.MensagensFalha().join(u'\n');
        gravadas.CancelUpdates();
        throw EnError(texto("Não foi possível gravar as CFOPs.\n") + falhas);
    }
}

// ---- Cancellation ----

bool TVorbDMLctoFisLivro::EhSituacaoCancelada() const {
    const int situacao = nClientDataSet().FieldByName(u"CDSITUACAO").AsInteger();
    return situacao >= 2 && situacao <= 5;
}

QString TVorbDMLctoFisLivro::MontarMensagemCancelamento() const {
    const bool inutilizado = nClientDataSet().FieldByName(u"CDSITUACAO").AsInteger() == 5;
    return texto("Documento Fiscal ") +
           (inutilizado ? texto("Cancelado/Inutilizado") : texto("Cancelado/Denegado")) +
           texto(
               "?\nATENÇÃO: Todos os registros vinculados a este documento serão excluídos.\n"
               "Verifique se há duplicatas baixadas integradas ao Módulo Contábil e proceda com a "
               "manutenção!!!");
}

bool TVorbDMLctoFisLivro::ConfirmarCancelamento() {
    return Ndialogs::nMessageDlg(MontarMensagemCancelamento(), Ndialogs::TipoDialogo::Confirmacao,
                                 Ndialogs::BotoesSimNao()) == 0;
}

void TVorbDMLctoFisLivro::ZerarValoresDocumento() {
    TnClientDataSet& cds = nClientDataSet();
    if (!EhSituacaoCancelada()) cds.FieldByName(u"CDSITUACAO").SetAsInteger(2);
    cds.FieldByName(u"CANCELADA").SetAsString(u"1"_s);
    for (const char* campo :
         {"VALORCONTABIL", "BASECALCULOIPI", "VALORIPI", "ISENTASIPI", "OUTRASIPI", "VLRDESC", "VLRABATNTRIB",
          "VLRFRETE", "VLRSEGURO", "VLROUTRDESP", "VLRPEDAGIO"})
        cds.FieldByName(QLatin1String(campo)).SetAsFloat(0);
}

void TVorbDMLctoFisLivro::ZerarLinhasImposto(bool mesmoSemLinhas) {
    if (!mesmoSemLinhas && !TemDMLctoFisImposto()) return;
    TVorbDMLctoFisImposto& grade = PegarDMLctoFisImposto();
    TnClientDataSet& linhas = grade.nClientDataSet();
    if (!mesmoSemLinhas && linhas.IsEmpty()) return;
    const bool manutencao = grade.ManutencaoCFOP();
    grade.SetManutencaoCFOP(true);
    try {
        linhas.First();
        while (linhas.RecordCount() > 1) linhas.Delete();
        linhas.First();
        if (linhas.IsEmpty())
            linhas.Append();
        else
            linhas.Edit();
        for (const char* campo : {"ValorContabilImposto", "BaseCalculoImposto", "AliqImposto", "ValorImposto",
                                  "IsentasImposto", "OutrasImposto", "ValorExValorAdicional"})
            linhas.FieldByName(QLatin1String(campo)).SetAsFloat(0);
        linhas.Post();
    } catch (...) {
        if (linhas.State() != dsBrowse) linhas.Cancel();
        grade.SetManutencaoCFOP(manutencao);
        throw;
    }
    grade.SetManutencaoCFOP(manutencao);
}

// ---- Rows that hang on the document ----

QList<qint64> TVorbDMLctoFisLivro::ChavesDuplicata(const QVariant& empresa, const QVariant& chave) const {
    QList<qint64> chaves;
    const auto cursor = nDMConexao().ExecuteQuery(u"select "_s + GetFieldNameChaveDuplicata() + u" from "_s +
                                                      GetTableNameDuplicata() +
                                                      u" where CODIGOEMPRESA = :pCodigoEmpresa and "_s +
                                                      GetFieldNameChaveLctoFis() + u" = :pChaveLctoFis "_s,
                                                  {empresa, chave});
    while (cursor->next()) chaves << cursor->value(0).toLongLong();
    return chaves;
}

void TVorbDMLctoFisLivro::nDataSetProviderBeforeUpdateRecord(TnDataSetProvider& sender,
                                                             TnClientDataSet& sourceDS, TnDelta& deltaDS,
                                                             TUpdateKind updateKind, bool& applied) {
    TVorbDMLctoFisDigCFOP::nDataSetProviderBeforeUpdateRecord(sender, sourceDS, deltaDS, updateKind, applied);
    if (updateKind != ukDelete) return;
    const QVariant empresa = PegarValorDelta(deltaDS, u"CODIGOEMPRESA");
    const QVariant estab = PegarValorDelta(deltaDS, u"CODIGOESTAB");
    const QVariant chave = PegarValorDelta(deltaDS, GetFieldNameChaveLctoFis());
    FChavesDuplicataExcluida = ChavesDuplicata(empresa, chave);
    if (!ControleEstab().AsBoolean(empresa.toInt(), estab.toInt(), u"UtilizaTransfFilial"_s)) return;
    // Without the transfer process installed there is no counterpart to remove.
    auto* transferencia = Nutilform::CriarDM<TnDMPowerParam>(u"TVorbDPTransfFilial"_s);
    if (!transferencia) return;
    transferencia->SetControlValues(u"pExcluirLctoContrapartida"_s, u"1"_s);
    transferencia->SetControlValues(u"pCodigoEmpresa"_s, empresa.toString());
    transferencia->SetControlValues(u"pTipoMovimento"_s, QString(OrigemGrade()));
    transferencia->SetControlValues(u"pChaveLctoFis"_s, chave.toString());
    transferencia->SetControlValues(u"pEmitirMenssagem"_s, u"0"_s);
    transferencia->Executar();
}

bool TVorbDMLctoFisLivro::AtualizarTabelaDependente(const QString& tabela, const QString& set,
                                                    const QString& condicao) {
    return nDMConexao().ExecuteCommand(u"update "_s + tabela + u" set "_s + set + u" where "_s + condicao) >
           0;
}

void TVorbDMLctoFisLivro::AtualizarTabelasDependentes(
    const QStringList& tabelas, const QString& set, const QString& condicao, const QStringList& foraDaMudanca,
    const std::function<bool(const QString&)>& moverNaManutencao) {
    const bool operanteSPED = EhOperanteSPED();
    for (const QString& tabela : tabelas) {
        const bool manutencao = ManutencaoTela() && moverNaManutencao(tabela);
        const bool mover = (!tabela.contains(u"SPED"_s, Qt::CaseInsensitive) || operanteSPED) &&
                           !foraDaMudanca.contains(tabela, Qt::CaseInsensitive);
        if (!mover && !manutencao) continue;
        try {
            if (AtualizarTabelaDependente(tabela, set, condicao)) {
                Nutildb::AtualizarDMRecord(u"TVorbDM"_s + tabela, QString(), condicao);
                Nutildb::AtualizarDMRecord(u"TVorbDC"_s + tabela, QString(), condicao);
            }
        } catch (const EnError&) {
            throw EnError(texto("Não foi possível atualizar a tabela ") + tabela);
        }
    }
}

void TVorbDMLctoFisLivro::CancelarRegistrosFilhos(const QStringList& tabelas, const QStringList& mantidas,
                                                  const QVariant& empresa, const QVariant& chave,
                                                  bool soDocumento) {
    const QString condicao = u"CODIGOEMPRESA = "_s + Nutil::ValorParaSQL(empresa) + u" AND "_s +
                             GetFieldNameChaveLctoFis() + u" = "_s + Nutil::ValorParaSQL(chave);
    for (const QString& tabela : tabelas) {
        if (mantidas.contains(tabela, Qt::CaseInsensitive)) continue;
        try {
            nDMConexao().ExecuteCommand(u"delete from "_s + tabela + u" where "_s + condicao);
            if (soDocumento)
                Nutildb::AtualizarDMRecord(u"TVorbDM"_s + tabela, QString(), condicao);
            else
                Nutildb::AtualizarDM(u"TVorbDM"_s + tabela, QString(), 0);
        } catch (const EnError& erro) {
            throw EnError(u"Erro ao cancelar registros filhos da tabela "_s + tabela + u": "_s +
                          erro.message());
        }
    }
}

// ---- Import ----

void EnviarMensagemImportacaoLctoFis(TnItemImportacao* sender, const QString& mensagem) {
    if (sender) sender->Gerente().DoMessage(sender, TnTipoMensagemImportacao::Erro, mensagem);
}

bool TVorbDMLctoFisLivro::RelatarDuplicidadesImportacao(
    TnItemImportacao* sender, const QString& consulta, const QVariantList& parametros,
    const std::function<QString(const QVariantList&)>& mensagem, const QString& arquivo) {
    if (FCHAVEImport == 0) return true;
    FCHAVEImport = 0;
    const auto cursor = nDMConexao().ExecuteQuery(consulta, parametros);
    QList<QVariantList> duplicados;
    while (cursor->next()) duplicados << cursor->row();
    int enviados = 0;
    for (const QVariantList& linha : duplicados) {
        EnviarMensagemImportacaoLctoFis(sender, mensagem(linha));
        if (++enviados > LimiteMensagensDuplicidadeLctoFis) break;
    }
    if (enviados > LimiteMensagensDuplicidadeLctoFis) {
        // The full list goes to the program's temporary folder under a name of its own.
        const QString caminho = Nutil::PegarDirTemp() + arquivo +
                                QDateTime::currentDateTime().toString(u"yyMMddhhmmsszzz"_s) + u".txt"_s;
        gravarTexto(caminho, cursor->columnNames(), duplicados);
        EnviarMensagemImportacaoLctoFis(sender, texto("+ de 300 duplicidades"));
        EnviarMensagemImportacaoLctoFis(sender,
                                        texto("Existem %1 documentos duplicados").arg(duplicados.size()));
        EnviarMensagemImportacaoLctoFis(sender, texto("Para ver todos consulte o arquivo ") + caminho);
    }
    return duplicados.isEmpty();
}

// ---- Conference when the screen closes ----

bool TVorbDMLctoFisLivro::DireitoLctoConferencia() {
    TnDMDireitoUsuario& direitos = Ndmdireitousuario_u::nDMDireitoUsuario();
    return !direitos.ControleLigado() || direitos.TemDireito(u"DireitoLctoConferencia"_s);
}

void TVorbDMLctoFisLivro::DoFormCloseQuery(bool& /*podeFechar*/) {
    if (!VerificaSelecaoManual().isEmpty() || Importacao() || !FTeveInsercao || !DireitoLctoConferencia() ||
        nClientDataSet().IsEmpty())
        return;
    if (Ndialogs::nMessageDlg(texto("Deseja conferir os lançamentos digitados?"),
                              Ndialogs::TipoDialogo::Confirmacao, Ndialogs::BotoesSimNao()) != 0)
        return;
    // The conference lists what this user typed on this screen since it opened.
    const QString classe = u"TVorbDPConferirLctoFisDigitacao"_s;
    auto* processo = Nutilform::CriarDM<TnDMPowerParam>(classe);
    if (!processo) return;
    const QString formato = u"dd/MM/yyyy hh:mm:ss"_s;
    try {
        processo->Param(u"pCodigoEmpresa"_s).SetAsString(QString::number(GetCodigoEmpresaSelecao()));
        processo->Param(u"pCodigoEstab"_s).SetAsString(QString::number(GetCodigoEstabSelecao()));
        processo->Param(u"pDataHoraInicial"_s).SetAsString(FDataHoraIniFrmCriado.toString(formato));
        processo->Param(u"pDataHoraFinal"_s).SetAsString(QDateTime::currentDateTime().toString(formato));
        processo->Param(u"pOrigemLcto"_s).SetAsString(OrigemConferencia());
        processo->Param(u"pCodigoUsuario"_s).SetAsString(QString::number(Nutil::codigoUsuarioLogado()));
        processo->Executar();
    } catch (...) {
        Nutilform::DestruirDM(classe);
        throw;
    }
    Nutilform::DestruirDM(classe);
}

// ---- Access keys ----

namespace {
QString digitosChave(const QString& texto) {
    QString d;
    for (const QChar c : texto)
        if (c.isDigit()) d += c;
    return d;
}

// The IBGE code of a state, the first two digits of every access key.
QString codigoUF(const QString& sigla) {
    static const QHash<QString, QString> codigos{
        {"RO", "11"}, {"AC", "12"}, {"AM", "13"}, {"RR", "14"}, {"PA", "15"}, {"AP", "16"}, {"TO", "17"},
        {"MA", "21"}, {"PI", "22"}, {"CE", "23"}, {"RN", "24"}, {"PB", "25"}, {"PE", "26"}, {"AL", "27"},
        {"SE", "28"}, {"BA", "29"}, {"MG", "31"}, {"ES", "32"}, {"RJ", "33"}, {"SP", "35"}, {"PR", "41"},
        {"SC", "42"}, {"RS", "43"}, {"MS", "50"}, {"MT", "51"}, {"GO", "52"}, {"DF", "53"}};
    return codigos.value(sigla.trimmed().toUpper());
}
}  // namespace

QString DadosChaveAcesso::prefixo() const {
    const QString codigo = codigoUF(uf);
    const QString documento = digitosChave(cnpj);
    if (codigo.isEmpty() || documento.size() != 14) return QString();
    return codigo + (emissao.isValid() ? emissao.toString(u"yyMM"_s) : u"0000"_s) + documento +
           modelo.right(2).rightJustified(2, u'0') + QString::number(serie.toInt()).rightJustified(3, u'0') +
           QString::number(numero).rightJustified(9, u'0');
}

bool ValidarChaveNFe(const QString& chave) {
    static const QRegularExpression formato(u"^\\d{44}$"_s);
    if (!formato.match(chave).hasMatch()) return false;
    int soma = 0;
    int peso = 2;
    for (int i = 42; i >= 0; --i) {
        soma += chave.at(i).digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    const int dv = resto < 2 ? 0 : 11 - resto;
    return chave.at(43).digitValue() == dv;
}

bool ChaveAcessoPertence(const QString& chave, const DadosChaveAcesso& dados) {
    const QString prefixo = dados.prefixo();
    if (prefixo.isEmpty()) return false;
    const QString esperado =
        dados.emissao.isValid() ? prefixo : prefixo.left(2) + chave.mid(2, 4) + prefixo.mid(6);
    return chave.startsWith(esperado);
}

bool NumeroLivreLctoFis(const QString& modelo) {
    static const QStringList modelos = {u"99"_s, u"2D"_s, u"59"_s};
    return modelos.contains(modelo.trimmed(), Qt::CaseInsensitive);
}

QString CondicaoDocumentoLctoFis(const QString& campoChave, const QVariant& empresa, const QVariant& chave) {
    return Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, empresa) + u" and "_s +
           Nutil::ValorParaSQL(campoChave, u"="_s, chave);
}

bool DiferenteDeZeroCentavos(double valor) {
    return std::round(valor * 100) != 0;
}

bool ContemCodigoLctoFis(std::initializer_list<const char*> lista, const QString& valor) {
    for (const char* item : lista)
        if (valor.compare(QLatin1String(item), Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString TVorbDMLctoFisLivro::CondicaoDocumento() const {
    const TnClientDataSet& cds = nClientDataSet();
    return CondicaoDocumentoLctoFis(GetFieldNameChaveLctoFis(), cds.FieldByName(u"CODIGOEMPRESA").Value(),
                                    cds.FieldByName(GetFieldNameChaveLctoFis()).Value());
}

const QString& TVorbDMLctoFisLivro::CampoCFOPGrade() {
    static const QString nome = u"CodigoCFOP"_s;
    return nome;
}

void TVorbDMLctoFisLivro::LancarErroGradeImposto(const QString& mensagem) {
    TVorbDMLctoFisImposto& grade = PegarDMLctoFisImposto();
    grade.EdFocusedField(CampoCFOPGrade());
    throw EnField(CampoCFOPGrade(), mensagem, grade.ClassName());
}

void TVorbDMLctoFisLivro::LigarCampo(const char* campo, bool habilitado, bool requerido) {
    EdEnabledField(QLatin1String(campo), habilitado);
    EdRequiredField(QLatin1String(campo), requerido);
}

void TVorbDMLctoFisLivro::ConfirmarSaldoIPI() {
    const TnClientDataSet& cds = nClientDataSet();
    double ipi = 0;
    for (const char* campo : {"BASECALCULOIPI", "VALORIPI", "ISENTASIPI", "OUTRASIPI"})
        ipi += cds.FieldByName(QLatin1String(campo)).AsFloat();
    if (DiferenteDeZeroCentavos(PegarDMLctoFisImposto().TotalValorContabilICMS() - ipi) &&
        Ndialogs::nMessageDlg(
            texto("O resultado da expressão Valor Contábil ICMS - (Base Cálculo IPI + Valor "
                  "IPI + Isentas IPI + Outras IPI) resulta em valor diferente de zero. "
                  "Confirma os valores?"),
            Ndialogs::TipoDialogo::Confirmacao, Ndialogs::BotoesSimNao()) != 0) {
        EdFocusedField(u"BASECALCULOIPI"_s);
        Abort();
    }
}

void TVorbDMLctoFisLivro::ValidarDataNoPeriodo(const QDate& lancamento, const QDate& inicio,
                                               const QDate& fim) const {
    if (lancamento < inicio || lancamento > fim)
        throw EnField(u"DATALCTOFIS"_s,
                      texto("A data de lançamento está fora do período selecionado, para selecionar novo "
                            "período pressione F8!\nO mesmo compreende de %1 a %2.")
                          .arg(inicio.toString(u"dd/MM/yyyy"_s), fim.toString(u"dd/MM/yyyy"_s)));
}

void TVorbDMLctoFisLivro::ConfirmarValorContabilGrade() {
    if (DiferenteDeZeroCentavos(PegarDMLctoFisImposto().TotalValorContabil() -
                                nClientDataSet().FieldByName(u"VALORCONTABIL").AsFloat()) &&
        Ndialogs::nMessageDlg(
            texto("O valor contábil do Documento Fiscal é diferente que o total de lançamentos "
                  "de ICMS e/ou ISS. Confirma os valores?"),
            Ndialogs::TipoDialogo::Erro, Ndialogs::BotoesSimNao()) != 0) {
        EdFocusedField(u"VALORCONTABIL"_s);
        Abort();
    }
}

void TVorbDMLctoFisLivro::ChecarNaturezasIPI() {
    if (PegarDMLctoFisImposto().BloquearIPI())
        LancarErroGradeImposto(
            texto("Não é possível lançar duas Naturezas que apurem IPI no mesmo lançamento.\n"
                  "É necessário separar o lançamento para cada Natureza com IPI."));
}

void TVorbDMLctoFisLivro::ChecarIndicadorSemPagamento() const {
    const TnClientDataSet& cds = nClientDataSet();
    if (cds.FieldByName(u"INDPAGTO").AsString() == u"9"_s &&
        cds.FieldByName(u"DATALCTOFIS").AsDate() > QDate(2012, 6, 30))
        throw EnField(u"INDPAGTO"_s,
                      texto("A utilização do indicador de pagamento 'Sem pagamento' só é permitida até "
                            "30/06/2012!"));
}

void TVorbDMLctoFisLivro::ChecarSituacaoSemRepercussao() {
    if (nClientDataSet().FieldByName(u"CDSITUACAO").AsInteger() == 99 &&
        EdFindValueDataSetLookup(u"CODIGOESTAB"_s, u"SIGLAESTADO"_s).toString() != u"PE"_s)
        throw EnField(u"CDSITUACAO"_s,
                      texto("Situação do Documento Fiscal Inválida! A situação 'Sem Repercussão Fiscal' deve "
                            "ser utilizada somente para Empresas do Estado de Pernambuco..."));
}
