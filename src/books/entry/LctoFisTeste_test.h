#pragma once

// Fiscal documents written by SQL for the tests of the books and of the services that read
// them: company 1 with establishment 1 (and 2), a supplier/customer, natures, products,
// documents and items whose values come as a TRecProduto.

#include <QDate>
#include <optional>

#include "books/entry/VorbDMLctoFisImposto.h"
#include "cfop/generation/LctoFisProdutoGerarCFOP.h"
#include "framework/app/DireitoUsuario.h"
#include "framework/core/Session.h"
#include "framework/core/TnConfig.h"
#include "framework/data/DescricaoModulo.h"
#include "framework/data/Dicionario.h"
#include "framework/fiscal/ControleSPEDFis.h"
#include "testing/CadastroTeste_test.h"

enum class Livro { Entrada, Saida };

// A tax line typed into a book's grid without tax: its accounting value, of which `isentas` is
// exempt and the rest other.
struct LinhaImposto {
    int cfop = 0;
    double contabil = 0;
    int tipo = 1;
    double isentas = 0;
    // The tax value and the value beyond the additional typed as zero.
    bool zerarValores = false;
    // The accounting table, when the line names one (a null value clears it).
    std::optional<QVariant> tabela = std::nullopt;
};

// The EFD ICMS/IPI profile of an establishment (its CFGSPEDFIS row): with one it is a SPED filer,
// reporting the records switched on.
struct PerfilSPED {
    bool c113 = false;
    bool c191 = false;
    int estab = 1;
};

class LctoFisTeste : public CadastroTeste {
  protected:
    static constexpr int empresa = 1;
    static constexpr int estab = 1;
    static constexpr int pessoa = 1;

    void SetUp() override {
        CadastroTeste::SetUp();
        // The SPED profile reader is process-wide: each test reads its own database afresh.
        ControleSPEDFisDestroy();
        inserirEmpresa(empresa, QStringLiteral("ALFA"));
        inserirEstab(empresa, estab, QStringLiteral("Matriz"));
        inserirEstab(empresa, 2, QStringLiteral("Filial"));
        nDMConexao().ExecuteCommand(
            QStringLiteral(
                "insert into PESSOA (CODIGOPESSOA, NOMEPESSOA, SIGLAESTADO) values (:p, 'Fornecedor', 'SC')"),
            {pessoa});
    }

    // The selection most tests type in: the company, its head office and March 2024.
    static void selecionarMarco2024() {
        nDMSelecao().DefinirEmpresa(empresa);
        nDMSelecao().DefinirEstab(estab);
        nDMSelecao().DefinirPeriodo(QDate(2024, 3, 1), QDate(2024, 3, 31));
    }

    // Logs in user 2, "ana", who is no administrator and holds no right, with the rights control
    // switched on. The caller points the settings at a folder of its own first.
    static void entrarSemDireitos() {
        nDMConexao().ExecuteCommand(
            QStringLiteral(
                "insert into USUARIO (CODIGOUSUARIO, NOMEUSUARIO, HASHSENHA, ADMINISTRADOR, ATIVO) "
                "values (2, 'ana', 'x', :pAdm, '1')"),
            {false});
        TnConfig::setValue(TnDMDireitoUsuario::SwitchControle, true);
        Nutil::setUsuarioLogado(2, QStringLiteral("ana"));
        Ndmdireitousuario_u::nDMDireitoUsuario().Recarregar();
    }

    static void operanteSPED(const PerfilSPED& p = {}) {
        semSPED(p.estab);
        nDMConexao().ExecuteCommand(
            QStringLiteral(
                "insert into CFGSPEDFIS (CODIGOEMPRESA, CODIGOESTAB, REGC170, REGC113, REGC160, REGC165, "
                "REGC191, REGD130, DESABILITAINFCOMPL0450) values (:pEmpresa, :pEstab, 1, :pC113, 0, 0, "
                ":pC191, 0, 0)"),
            {empresa, p.estab, p.c113 ? 1 : 0, p.c191 ? 1 : 0});
        ControleSPEDFis().LimparChaveConfig();
    }
    static void semSPED(int estabSemPerfil = estab) {
        nDMConexao().ExecuteCommand(
            QStringLiteral(
                "delete from CFGSPEDFIS where CODIGOEMPRESA = :pEmpresa and CODIGOESTAB = :pEstab"),
            {empresa, estabSemPerfil});
        ControleSPEDFis().LimparChaveConfig();
    }

    struct Natureza {
        int cfop = 0;
        bool icms = true;
        bool iss = false;
        int exValorAdicional = 0;
        const char* regraExValorAdicional = nullptr;
        int tabelaContabil = 0;  // 0: none
        int estab = LctoFisTeste::estab;
    };
    static void natureza(const Natureza& n) {
        nDMConexao().ExecuteCommand(
            QStringLiteral(
                "insert into CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, APURAICMS, APURAISS, "
                "EXVALORADICIONAL, REGRABASEEXVALORADICIONAL, CODIGOTABCTBFISVLRCONTABIL) values (:pEmpresa, "
                ":pEstab, :pCFOP, 'Natureza', :pIcms, :pIss, :pEx, :pRegra, :pTabela)"),
            {empresa, n.estab, n.cfop, n.icms ? "1" : "0", n.iss ? "1" : "0", n.exValorAdicional,
             n.regraExValorAdicional ? QVariant(QString::fromUtf8(n.regraExValorAdicional)) : QVariant(),
             n.tabelaContabil ? QVariant(n.tabelaContabil) : QVariant()});
    }
    // The complementary operations the CFOP allows (CFOPCOMPL).
    static void operacoesComplementares(int cfop, std::initializer_list<int> operacoes) {
        for (int operacao : operacoes)
            nDMConexao().ExecuteCommand(
                QStringLiteral("insert into CFOPCOMPL (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, "
                               "CODIGOOPERACAOFIS) values (:pEmpresa, :pEstab, :pCFOP, :pOperacao)"),
                {empresa, estab, cfop, operacao});
    }
    // A new complementary line of either book: operation, the document line's CFOP at 12 %, the
    // base, rate and their value (and the next SEQ where the test numbers the lines itself).
    static TnClientDataSet& novaLinhaComplementar(TnClientDataSet& cds, qint64 operacao, int cfop,
                                                  double base, double aliquota, bool numerar = false) {
        cds.Append();
        if (numerar) cds.FieldByName(u"SEQ").SetAsInteger(cds.RecordCount() + 1);
        cds.FieldByName(u"CODIGOOPERACAOFIS").SetAsLargeInt(operacao);
        cds.FieldByName(u"CODIGOCFOP").SetAsInteger(cfop);
        cds.FieldByName(u"ALIQIMPOSTO").SetAsFloat(12);
        cds.FieldByName(u"BASECALCULOCOMPL").SetAsFloat(base);
        cds.FieldByName(u"ALIQCOMPL").SetAsFloat(aliquota);
        cds.FieldByName(u"VALORCOMPL").SetAsFloat(base * aliquota / 100);
        return cds;
    }
    // The cursor enters a field, as the screen's OnEnter runs it.
    static void entrar(TnClientDataSet& cds, const char* campo) {
        TnField& f = cds.FieldByName(QLatin1String(campo));
        if (f.OnEnter) f.OnEnter(f);
    }
    static void produto(qint64 codigo, int tipoReceita = 0) {
        nDMConexao().ExecuteCommand(
            QStringLiteral(
                "insert into PRODUTO (CODIGOEMPRESA, CODIGOPRODUTO, DESCRPRODUTO, DACONTIPORECEITA) "
                "values (:pEmpresa, :pProduto, 'Produto', :pTipo)"),
            {empresa, codigo, tipoReceita});
    }

    static QString sufixo(Livro livro) {
        return livro == Livro::Entrada ? QStringLiteral("ENT") : QStringLiteral("SAI");
    }

    static void documento(Livro livro, qint64 chave, const QDate& data, int estabDocumento = estab) {
        nDMConexao().ExecuteCommand(
            QStringLiteral(
                "insert into LCTOFIS%1 (CODIGOEMPRESA, CHAVELCTOFIS%1, CODIGOESTAB, CODIGOPESSOA, NUMERONF, "
                "ESPECIENF, DATALCTOFIS, VALORCONTABIL, COMPLHIST) values (:pEmpresa, :pChave, :pEstab, "
                ":pPessoa, :pNumero, 'NF', :pData, 1000, 'original')")
                .arg(sufixo(livro)),
            {empresa, chave, estabDocumento, pessoa, chave, data});
    }

    static void item(Livro livro, qint64 chave, int seq, const TRecProduto& p, const QDate& data,
                     int estabItem = estab) {
        nDMConexao().ExecuteCommand(
            QStringLiteral(
                "insert into LCTOFIS%1PRODUTO (CODIGOEMPRESA, CHAVELCTOFIS%1, SEQ, CODIGOESTAB, DATALCTOFIS, "
                "CODIGOPRODUTO, CODIGOCFOP, CODIGOSITUACAOTRIBUT, CSTISS, BASECALCULOICMS, BASECALCULOISS, "
                "ALIQICMS, "
                "ALIQISS, VALORTOTAL, VALORDESCONTO, VLRFRETE, VLRSEGURO, VALORSUBTRIBUT, BASECALCULOIPI, "
                "VALORIPI, "
                "ISENTASIPI, OUTRASIPI, VALORDESPESA, VLRPEDAGIO, ABATNAOTRIB, VALORICMS, VALORISS, "
                "ISENTASICMS, "
                "OUTRASICMS) values (:pEmpresa, :pChave, :pSeq, :pEstab, :pData, :pProduto, :pCFOP, :pCst, "
                ":pCstIss, "
                ":pBaseIcms, :pBaseIss, :pAliqIcms, :pAliqIss, :pTotal, :pDesconto, :pFrete, :pSeguro, :pST, "
                ":pBaseIpi, :pIpi, :pIsentasIpi, :pOutrasIpi, :pDespesa, :pPedagio, :pAbat, :pValorIcms, "
                ":pValorIss, :pIsentasIcms, :pOutrasIcms)")
                .arg(sufixo(livro)),
            {empresa,
             chave,
             seq,
             estabItem,
             data,
             p.CodigoProduto,
             p.CodigoCFOP,
             p.CSTICMS,
             p.CSTISS,
             p.BaseCalculoICMS,
             p.BaseCalculoISS,
             p.AliqICMS,
             p.AliqISS,
             p.ValorTotal,
             p.ValorDesconto,
             p.VlrFrete,
             p.VlrSeguro,
             p.ValorSubTribut,
             p.BaseCalculoIPI,
             p.ValorIPI,
             p.IsentasIPI,
             p.OutrasIPI,
             p.ValorDespesa,
             p.VlrPedagio,
             p.AbatNaoTrib,
             p.ValorICMS,
             p.ValorISS,
             p.IsentasICMS,
             p.OutrasICMS});
    }

    // A detail record of entry document `chave` opened as the document opens it: the header handed
    // over, the document's CFOPs listed, only the document's rows shown.
    template <class T>
    static T& abrirDetalheEnt(const QString& classe, qint64 chave, const QDate& data,
                              std::initializer_list<int> cfops, double valorContabil = 1000) {
        auto* m = Nutilform::CriarDM<T>(classe);
        if (!m) throw std::runtime_error("detalhe não criado");
        m->SetAcessoMenu(false);
        m->SetCodigoEmpresa(empresa);
        m->SetCodigoEstab(estab);
        m->SetChaveLctoFis(chave);
        m->SetDataLctoFis(data);
        m->SetValorContabil(valorContabil);
        m->LimparCFOP();
        for (int cfop : cfops) m->AdicionarCFOP(estab, cfop);
        m->Configurar();
        m->FiltrarDados();
        return *m;
    }

    // The document's CFOP lines as the book lists them.
    static std::vector<QVariantList> linhasCFOP(Livro livro, qint64 chave) {
        const auto cursor = nDMConexao().ExecuteQuery(
            QStringLiteral(
                "select CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, "
                "VALORIMPOSTO, ISENTASIMPOSTO, OUTRASIMPOSTO, VALOREXVALORADICIONAL, CODIGOTABCTBFIS, "
                "CODIGOESTAB, DATALCTOFIS from LCTOFIS%1CFOP where CODIGOEMPRESA = :pEmpresa and "
                "CHAVELCTOFIS%1 = :pChave order by CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO")
                .arg(sufixo(livro)),
            {empresa, chave});
        std::vector<QVariantList> linhas;
        while (cursor->next()) linhas.push_back(cursor->row());
        return linhas;
    }

    static void lancarLinhaImposto(TVorbDMLctoFisImposto& grade, const LinhaImposto& l) {
        TnClientDataSet& cds = grade.nClientDataSet();
        cds.Append();
        cds.FieldByName(u"CodigoEmpresa").SetAsInteger(empresa);
        cds.FieldByName(u"CodigoEstab").SetAsInteger(estab);
        cds.FieldByName(u"CodigoCFOP").SetAsInteger(l.cfop);
        cds.FieldByName(u"TipoImposto").SetAsInteger(l.tipo);
        cds.FieldByName(u"AliqImposto").SetAsFloat(0);
        cds.FieldByName(u"ValorContabilImposto").SetAsFloat(l.contabil);
        cds.FieldByName(u"BaseCalculoImposto").SetAsFloat(0);
        if (l.zerarValores) {
            cds.FieldByName(u"ValorImposto").SetAsFloat(0);
            cds.FieldByName(u"ValorExValorAdicional").SetAsFloat(0);
        }
        cds.FieldByName(u"IsentasImposto").SetAsFloat(l.isentas);
        cds.FieldByName(u"OutrasImposto").SetAsFloat(l.contabil - l.isentas);
        if (l.tabela) cds.FieldByName(u"CodigoTabCtbFis").SetValue(*l.tabela);
        cds.Post();
    }

    // The modules' descriptions are registered and hold against the dictionary.
    static void conferirDescricoes(std::initializer_list<const char*> classes) {
        for (const char* classe : classes) {
            const DescricaoModulo* descricao = DescricoesRegistradas().procurar(QLatin1String(classe));
            ASSERT_NE(descricao, nullptr) << classe;
            EXPECT_EQ(descricao->validar(Nutildicionario::Dicionario()), QStringList()) << classe;
        }
    }
};
