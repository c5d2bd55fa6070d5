// The web edition in a real browser: logs in, takes the selection, opens a register from the
// menu, types and stores a row, picks a value in a lookup, and leaves screenshots. Debian's chromium, driven by
// puppeteer-core (nothing is downloaded). Arguments: the server's address and the screenshot file.
import puppeteer from 'puppeteer-core';

const [endereco, captura] = process.argv.slice(2);
const senha = process.env.VORB_SENHA;
const navegador = await puppeteer.launch({
  executablePath: process.env.VORB_CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage', '--lang=pt-BR'],
  defaultViewport: { width: 1366, height: 768 },
});
let falhou = false;
const pagina = await navegador.newPage();
pagina.setDefaultTimeout(20000);
pagina.on('pageerror', (erro) => { console.error('Erro na página:', erro.message); falhou = true; });
try {
  await pagina.goto(endereco, { waitUntil: 'networkidle0' });
  await pagina.waitForSelector('#login-usuario', { visible: true });
  await pagina.type('#login-usuario', 'ADMIN');
  await pagina.type('#login-senha', senha);
  await pagina.click('#login-entrar');
  await pagina.waitForFunction(() => document.querySelector('#sel-estab').options.length > 0 &&
    !document.querySelector('#tela-selecao').hidden);
  await pagina.click('#selecao-ok');
  const item = await pagina.waitForSelector('nav a[data-classe="TVorbDMHistoricoFis"]', { visible: true });
  await item.click();
  await pagina.waitForSelector('#btn-incluir', { visible: true });
  await pagina.click('#btn-incluir');
  await pagina.waitForSelector('#campo-CODIGOHISTFIS', { visible: true });
  // The form may suggest the next code: the user's own replaces it.
  await pagina.click('#campo-CODIGOHISTFIS', { clickCount: 3 });
  await pagina.type('#campo-CODIGOHISTFIS', '501');
  await pagina.type('#campo-DESCRHISTFIS', 'Histórico digitado no navegador');
  await pagina.$eval('#campo-DESCRHISTFIS', (e) => e.dispatchEvent(new Event('change')));
  await pagina.click('#btn-gravar');
  await pagina.waitForFunction(() => document.querySelector('.ok')?.textContent === 'Registro gravado.');
  await pagina.waitForFunction(() => [...document.querySelectorAll('table.grade td')]
    .some((td) => td.textContent === 'Histórico digitado no navegador'));
  await pagina.waitForFunction(() => [...document.querySelectorAll('table.grade td')].some((td) => td.textContent === '501'));
  // A new option row takes the selected company and establishment; the establishment's picker
  // lists the lookup's rows and fills the field with the row picked.
  await pagina.$eval('nav a[data-classe="TVorbDMOpcaoISSQN"]', (a) => a.click());
  await pagina.waitForFunction(() => document.querySelector('h2')?.textContent === 'Optante pelo ISSQN');
  await pagina.click('#btn-incluir');
  await pagina.waitForFunction(() => document.querySelector('#campo-CODIGOEMPRESA').value !== '' &&
    document.querySelector('#campo-CODIGOESTAB').value !== '');
  await pagina.$eval('#campo-CODIGOESTAB', (e) => { e.value = ''; e.dispatchEvent(new Event('change')); });
  await pagina.click('button[aria-label="Pesquisar Filial"]');
  const linha = await pagina.waitForSelector('dialog.pesquisa tbody tr', { visible: true });
  await pagina.screenshot({ path: captura.replace(/\.png$/, '-pesquisa.png') });
  await linha.click();
  await pagina.waitForFunction(() => !document.querySelector('dialog.pesquisa') &&
    document.querySelector('#campo-CODIGOESTAB').value !== '');
  await pagina.screenshot({ path: captura });
  // Grid settings, row styles and web layouts as the server sends them: the page draws them (the
  // HTTP tests see only the JSON).
  const desenho = await pagina.evaluate(() => {
    const grade = gradeDados({
      Campos: [{ Nome: 'DESCR', Titulo: 'Descrição', Tipo: 'texto', Visivel: true },
        { Nome: 'VALOR', Titulo: 'Valor', Tipo: 'decimal', Escala: 2, Visivel: true },
        { Nome: 'STYLES', Titulo: 'Estilo', Tipo: 'inteiro', Visivel: false,
          Estilos: { Tipo: 'linha', Itens: [{ Valor: '1', Negrito: true, Fundo: '#ffcf9b' }] } }],
      Registros: [{ DESCR: 'Entradas', VALOR: '1.50', STYLES: null }, { DESCR: 'Total', VALOR: '2.25', STYLES: 1 }],
      Grade: { Opcoes: ['goTotalizarValores'], Totais: ['VALOR'], Acoes: [] },
    });
    const layout = montarLayout({
      Linhas: [{ TipoTamanho: 1, Tamanho: 80, Colunas: [{ TipoColuna: 0, WidgetName: 'Widget0' }] },
        { TipoTamanho: 0, Tamanho: 100, TamanhoMinimo: 127, Colunas: [{ TipoColuna: 1, Pages: [
          { Caption: 'Entradas', SubLayout: { Linhas: [{ Colunas: [{ TipoColuna: 0, WidgetName: 'Widget1' }] }] } },
          { Caption: 'CS-DMA', Linhas: [{ Colunas: [{ TipoColuna: 0, WidgetName: 'Widget2' }] }] }] }] }],
      AbasOcultas: [{ Widget: 'Widget2', Caption: 'CS-DMA' }],
    }, (nome) => (nome === 'Widget1' ? grade : el('div', { class: 'widget-texto', texto: nome })));
    document.querySelector('#area').replaceChildren(layout);
    const linhas = grade.querySelectorAll('tbody tr');
    return {
      negrito: getComputedStyle(linhas[1].cells[0]).fontWeight,
      normal: getComputedStyle(linhas[0].cells[0]).fontWeight,
      fundo: getComputedStyle(linhas[1].cells[1]).backgroundColor,
      zebrada: grade.classList.contains('zebrada'),
      colunas: grade.querySelectorAll('thead th').length,
      total: grade.querySelector('tfoot')?.textContent,
      abas: [...layout.querySelectorAll('.layout-paginas .abas button')].map((b) => b.textContent),
      alturaFixa: layout.querySelector('.layout-linha').getBoundingClientRect().height,
    };
  });
  const esperado = { negrito: '700', normal: '400', fundo: 'rgb(255, 207, 155)', zebrada: false, colunas: 2,
    total: 'Total3,75', abas: ['Entradas'], alturaFixa: 80 };
  if (JSON.stringify(desenho) !== JSON.stringify(esperado))
    throw new Error('Grade ou layout desenhados errado: ' + JSON.stringify(desenho));
  await pagina.screenshot({ path: captura.replace(/\.png$/, '-layout.png') });
  console.log('Registro gravado pelo navegador; captura em ' + captura);
} catch (erro) {
  console.error('Falha:', erro.message);
  await pagina.screenshot({ path: captura }).catch(() => {});
  falhou = true;
} finally {
  await navegador.close();
}
process.exit(falhou ? 1 : 0);
