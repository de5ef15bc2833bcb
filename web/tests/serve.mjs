// What the page's tests share: a folder served on 127.0.0.1 by python's http.server (which sends
// files as they are), and headless chromium with SwiftShader's WebGL2.
import { spawn } from 'node:child_process';
import puppeteer from 'puppeteer-core';

export async function serve(folder) {
  const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', folder],
                       { stdio: ['ignore', 'pipe', 'ignore'] });
  const origin = await new Promise((resolve, reject) => {
    server.stdout.on('data', (chunk) => {
      const port = /port (\d+)/.exec(String(chunk));
      if (port) resolve(`http://127.0.0.1:${port[1]}`);
    });
    server.on('exit', () => reject(new Error('http.server stopped')));
  });
  return { server, origin };
}

export function launchBrowser(args = []) {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: 'new',
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox', ...args],
  });
}
