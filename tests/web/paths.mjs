// Where the tests find the builds they check: the presets' folders, unless the environment says.
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

export const paths = {
  root,
  assets: path.join(root, 'assets'),
  scripts: path.join(root, 'tests/web/scripts'),
  nativeGame: process.env.DRALEN_NATIVE_GAME ?? path.join(root, 'build/ci/src/dralen'),
  nodeGame: process.env.DRALEN_NODE_GAME ?? path.join(root, 'build/web-node/src/dralen.js'),
  page: process.env.DRALEN_WEB_PAGE ?? path.join(root, 'build/web/src/site'),
  shots: process.env.DRALEN_WEB_SHOTS ?? path.join(root, 'build/web-shots'),
  chromium: process.env.DRALEN_CHROMIUM ?? 'chromium',
};
